// The character core: its speed from the presets and the skin shop, the body states, the
// presets of the chosen character, and the synchronised place seen on another machine.
#include <cmath>

#include "engine/net/NetworkClient.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;
using CharacterTest = SurvivalGame;

TEST_F(CharacterTest, SpeedComesFromThePresetUntilTheShopHasChosenOne) {
  CharacterSystem* hero = Play();
  ASSERT_NE(hero, nullptr);
  EXPECT_FLOAT_EQ(hero->GetCurrentMoveSpeed(), 0.7f);
  hero->Sprint = true;
  EXPECT_FLOAT_EQ(hero->GetCurrentMoveSpeed(), 1.5f);
  // The preference is read on each call: it takes effect on a hero that already exists. Sprinting
  // then adds 0.5 to the stored speed, 2.0 + 0.5 = 2.5, in place of the preset's own 1.5.
  Prefs::SetFloat("Velocidade", 2.0f);
  EXPECT_FLOAT_EQ(hero->GetCurrentMoveSpeed(), 2.5f);
  hero->Sprint = false;
  EXPECT_FLOAT_EQ(hero->GetCurrentMoveSpeed(), 2.0f);
  hero->MovementIndex = 5;
  // Called for its side effect: an index without a preset is put back to 0 by the getter itself.
  hero->GetCurrentMoveSpeed();
  EXPECT_EQ(hero->MovementIndex.get(), 0);
}

TEST_F(CharacterTest, SittingCyclesTheBodyStatesOnTheGroundOnly) {
  CharacterSystem* hero = Play();
  ASSERT_NE(hero, nullptr);
  // Three presets give Sit() a full round, 0 to 1 to 2 and back to 0.
  hero->MovementPreset.resize(3);
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    hero->Sit();
    seen.push_back(hero->MovementIndex.get());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  // No frame runs between this and Sit(), so the motor cannot find the ground again and overwrite
  // the flag.
  hero->Motor->grounded = false;
  hero->Sit();
  EXPECT_EQ(hero->MovementIndex.get(), 0);
}

TEST_F(CharacterTest, TheFirstPersonInputWalksTheCharacter) {
  CharacterSystem* hero = Play();
  ASSERT_NE(hero, nullptr);
  const Vector3 start = hero->transform()->position();
  // One command is enough for the whole second, as the motor keeps its last direction. The
  // distance gets a wider tolerance than the velocity because it includes the start from rest.
  hero->GetComponent<FPSController>()->MoveCommand(Vector3::forward(), false);
  sim.Seconds(1);
  // The walking speed 0.7 of the motor's limit 5.
  EXPECT_NEAR(hero->transform()->position().z - start.z, 3.5, 0.3);
  EXPECT_NEAR(hero->MoveVelocity.z, 3.5, 0.1);
}

TEST_F(CharacterTest, AChosenCharacterPlaysAPresetOfTheList) {
  sim.Frames(1);
  CharacterManager* characters = Bastio::characterManager.get();
  // The added presets are copies with the same prefab, which is why the spawn list checked at the
  // end holds one entry and not three.
  characters->CharacterPresets.resize(3, characters->CharacterPresets[0]);
  // An index beyond the list plays the last preset, 7 becoming 2, and a negative one plays the
  // first.
  for (auto [index, played] : {std::pair{7, 2}, {-1, 0}, {1, 1}}) {
    characters->SetupCharacter(CharacterSaveData{"Ana", "K", index});
    EXPECT_EQ(characters->CharacterIndex, played) << index;
  }
  EXPECT_EQ(Bastio::gameManager->UserName, "Ana");
  EXPECT_EQ(Bastio::gameManager->CharacterKey, "K");
  // An empty name is refused before anything is stored: the user name stays "Ana" and no character
  // list is written.
  EXPECT_FALSE(characters->CreateCharacter(""));
  EXPECT_EQ(Bastio::gameManager->UserName, "Ana");
  EXPECT_EQ(Prefs::GetString("CHARACTERS"), "");
  // The presets' templates can be spawned on clients.
  EXPECT_EQ(Bastio::gameNetwork->spawnPrefabs.size(), 1u);
}

TEST_F(CharacterTest, AnotherMachineGlidesTheCharacterToItsLatestPlace) {
  sim.Frames(1);
  Bastio::characterManager->SelectCreateCharacter(0);
  ASSERT_TRUE(Bastio::characterManager->CreateCharacter("Ana"));
  GameNetwork* network = Bastio::gameNetwork.get();
  network->onlineScene = "Land";
  network->StartHost(ConnectionConfig{}, 2);
  sim.Seconds(1.5);
  CharacterSystem* hero = Playing();
  ASSERT_NE(hero, nullptr);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->Ready());
  sim.Frames(1);
  GameObject* copyObject = other->FindLocalObject(hero->netId());
  ASSERT_NE(copyObject, nullptr);
  CharacterSystem* copy = copyObject->GetComponent<CharacterSystem>();
  // The copy must be neither owned nor on the server; otherwise it would not be following the
  // synchronised position at all.
  EXPECT_FALSE(copy->IsMine || copy->isServer());

  // The copy's capsule shares this process's physics: keep the host's character where it is put.
  hero->Motor->SetEnabled(false);
  const Vector3 start = copy->transform()->position();
  hero->transform()->SetPosition(start + Vector3(2, 0, 0));
  float farthest = 0;
  // 240 frames leave ample time to arrive. The largest offset is kept along the way, so an
  // overshoot that is corrected later still fails the test.
  for (int i = 0; i < 240; ++i) {
    sim.Frames(1);
    const float x = copy->transform()->position().x - start.x;
    // Checked separately because std::max(farthest, x) keeps farthest when x is not a number,
    // which would hide the error.
    EXPECT_FALSE(std::isnan(x));
    farthest = std::max(farthest, x);
  }
  EXPECT_NEAR(copy->transform()->position().x - start.x, 2, 0.05);
  EXPECT_LE(farthest, 2.001f);  // never beyond the latest synchronised point
  EXPECT_EQ(copy->positionSync.get(), hero->positionSync.get());
}

}  // namespace
