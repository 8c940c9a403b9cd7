// People and animals: their hit points, the kill count of the kill mode, the animal's stand
// after an attack, and a dead body that settles.
#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/animation/Animator.h"
#include "engine/net/NetworkClient.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "survival/world/AnimalCharacter.h"
#include "survival/world/CharacterAnimation.h"
#include "survival/world/CharacterFootStep.h"
#include "survival/world/RagdollReplace.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

class KindsTest : public SurvivalGame {
 protected:
  // Builds a tagged, networked object carrying one T and spawns it on the server. The tests that
  // use it call Play() first, so a server is running by then. The frame at the end lets the
  // component start before a test reads or changes it, and the returned pointer belongs to the
  // scene object, not to the caller.
  template <class T>
  T* Spawn(const std::string& tag, const Vector3& at = Vector3(5, 0, 5)) {
    GameObject* go = nullptr;
    sim.Author([&] {
      go = GameObject::Create("Creature");
      go->tag = tag;
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<T>();
    });
    // The place is set before the spawn, so the object enters the networked world already where
    // the test wants it.
    go->transform()->SetPosition(at);
    EXPECT_TRUE(NetworkServer::Spawn(go));
    sim.Frames(1);
    return go->GetComponent<T>();
  }
};

TEST_F(KindsTest, AKilledEnemyCountsOnlyInTheKillMode) {
  ASSERT_NE(Play(), nullptr);
  struct Case {
    const char* tag;
    int mode;
    int counted;
  };
  // The third value is the expected rise of the counter. An "Enemy" killed in mode 0 takes it from
  // 3 to 4, while modes 1 and 2, or another tag in mode 0, leave it at 3.
  const Case cases[] = {{"Enemy", 0, 1}, {"Enemy", 1, 0}, {"Enemy", 2, 0}, {"Untagged", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " in mode " + std::to_string(c.mode));
    Prefs::SetInt("LevelMode", c.mode);
    // Reset for each case, because the preference outlives the enemy: the 4 left by the first case
    // would otherwise spoil the second.
    Prefs::SetInt("KillEnemyNum", 3);
    auto* enemy = Spawn<HumanCharacter>(c.tag);
    enemy->Inimigo = true;
    // A hit that the enemy survives, so a count taken on damage instead of on death would show up
    // here.
    enemy->ApplyDamage(40, Vector3::forward(), 1, 0);
    EXPECT_EQ(Prefs::GetInt("KillEnemyNum"), 3);  // hurt, not dead
    // 255 is the most a one-byte hit point value can hold, so this kills whatever the first hit
    // has left.
    enemy->ApplyDamage(255, Vector3::forward(), 1, 0);
    ASSERT_FALSE(enemy->IsAlive);
    EXPECT_EQ(Prefs::GetInt("KillEnemyNum"), 3 + c.counted);
  }
}

TEST_F(KindsTest, AnEnemyOrAnimalStartsWithItsOwnHitPointsAsOneByte) {
  ASSERT_NE(Play(), nullptr);
  struct Case {
    int authored, hp;
  };
  // Out-of-range values saturate instead of wrapping: 300 becomes 255, not 300 - 256 = 44, and -5
  // becomes 0, not 251.
  for (const Case& c : {Case{40, 40}, Case{300, 255}, Case{-5, 0}}) {
    GameObject* go = nullptr;
    sim.Author([&] {
      go = GameObject::Create("Beast");
      go->AddComponent<NetworkIdentity>();
      // Both kinds sit on one object and get the same authored value, so one spawn checks that
      // they limit it alike. The values are set while authoring, before the spawn, because HPmax
      // is expected to be derived from them by the time the first frame has run.
      go->AddComponent<AnimalCharacter>()->VidaMaximaInimigo = c.authored;
      auto* human = go->AddComponent<HumanCharacter>();
      human->Inimigo = true;
      human->VidaMaximaInimigo = c.authored;
    });
    ASSERT_TRUE(NetworkServer::Spawn(go));
    sim.Frames(1);
    EXPECT_EQ(go->GetComponent<AnimalCharacter>()->HPmax, c.hp) << c.authored;
    EXPECT_EQ(go->GetComponent<HumanCharacter>()->HPmax, c.hp) << c.authored;
    EXPECT_EQ(go->GetComponent<HumanCharacter>()->HP.get(), c.hp) << c.authored;
  }
}

// The pair holds the stored "Vida" and the hit points expected from it. Deriving from KindsTest
// gives the parameterised test the same running game as the others.
class PlayerLifeTest : public KindsTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The skin shop's "Vida" (-1: never chosen) and the hit points the player then starts with.
TEST_P(PlayerLifeTest, ThePlayerStartsWithTheLifeOfItsSkin) {
  const auto [vida, expected] = GetParam();
  // Written before Play(), since the hero takes its life from the preference when it starts. For
  // -1 the key stays unset, which is how the default of 100 is reached.
  if (vida >= 0) Prefs::SetInt("Vida", vida);
  CharacterSystem* hero = Play();
  ASSERT_NE(hero, nullptr);
  sim.Frames(2);
  EXPECT_EQ(hero->HPmax, expected);
  EXPECT_EQ(hero->HP.get(), expected);
  EXPECT_TRUE(hero->IsAlive);
}
// 400 is the overflow case: it must end at 255, where a plain cut to one byte would give 400 - 256
// = 144.
INSTANTIATE_TEST_SUITE_P(Skins, PlayerLifeTest,
                         ::testing::Values(std::pair{150, 150}, std::pair{80, 80}, std::pair{-1, 100},
                                           std::pair{255, 255}, std::pair{400, 255}));

TEST_F(KindsTest, AnAnimalStandsStillForHalfASecondAfterEachAttackStarts) {
  ASSERT_NE(Play(), nullptr);
  auto* animal = Spawn<AnimalCharacter>("Enemy");
  // Calling the animation directly starts the pause without a target or a hit. The multiplier
  // drops to 0 within the call itself, as no frame runs before the first check.
  animal->AttackAnimation(1);  // played on every client
  EXPECT_EQ(animal->spdMovAtkMult, 0);
  sim.Seconds(0.4);
  EXPECT_EQ(animal->spdMovAtkMult, 0);
  // The checks fall at 0.4 s and 0.6 s, on both sides of the half second, so the exact frame of
  // the release does not matter.
  sim.Seconds(0.2);
  EXPECT_EQ(animal->spdMovAtkMult, 1);
}

TEST_F(KindsTest, AStepSoundsEveryThreeUnitsWalkedOnTheGround) {
  CharacterSystem* hero = Play();
  ASSERT_NE(hero, nullptr);
  auto clip = std::make_shared<AudioClip>();
  clip->name = "Step";
  auto* steps = hero->gameObject()->AddComponent<CharacterFootStep>();
  steps->FoodSteps = {clip};
  hero->gameObject()->AddComponent<AudioSource>();
  sim.Seconds(1);
  EXPECT_TRUE(AudioJournal::Of("Step").empty());  // standing still
  // Walked by hand at 3 units a second for 3.5 seconds: steps at 3, 6 and 9 units. Without its
  // motor the character reads its speed from its moves, once it has settled where it stands.
  hero->Motor->SetEnabled(false);
  sim.Frames(3);
  // Sounds and distance gathered while the character settled are dropped here, so the three
  // expected steps are counted from the start of the walk.
  AudioJournal::Clear();
  steps->delay = 0;
  // 210 moves of 0.05 make 10.5 units, midway between the third step at 9 and a fourth at 12, so
  // rounding in the sums cannot change the count.
  for (int i = 0; i < 210; ++i) {
    hero->transform()->SetPosition(hero->transform()->position() + Vector3(0, 0, 0.05f));
    sim.Frames(1);
  }
  // A further second at rest would reveal a step that comes late or a sound that repeats without
  // movement.
  sim.Seconds(1);
  EXPECT_EQ(AudioJournal::Of("Step").size(), 3u);
}

TEST_F(KindsTest, TheUpperBodyBendsAfterTheCameraPitchHereAndOnTheOtherMachines) {
  // A hero with the parts the bend needs: an animator, a camera below the body pitched by 20
  // degrees, and a child named "UpperChest", which the test later looks up by that name.
  sim.rt().DefineTemplate("AnimatedHero", [] {
    GameObject* go = GameObject::Create("AnimatedHero");
    HeroBody(go);
    go->AddComponent<Animator>();
    go->AddComponent<CharacterAnimation>();
    GameObject* head = GameObject::Create("Head", go->transform());
    head->AddComponent<Camera>();
    head->transform()->SetLocalEulerAngles(Vector3(20, 0, 0));
    GameObject::Create("UpperChest", go->transform());
  });
  sim.Frames(1);
  CharacterManager* characters = Bastio::characterManager.get();
  characters->CharacterPresets[0].CharacterPrefab = sim.rt().GetTemplate("AnimatedHero");
  // The template is also registered as spawnable, so that the second client further down can build
  // its own copy of the hero.
  Bastio::gameNetwork->spawnPrefabs.push_back(sim.rt().GetTemplate("AnimatedHero"));
  characters->SelectCreateCharacter(0);
  ASSERT_TRUE(characters->CreateCharacter("Ana"));
  Bastio::gameNetwork->onlineScene = "Land";
  Bastio::gameNetwork->StartHost(ConnectionConfig{}, 2);
  sim.Seconds(1.5);
  CharacterSystem* hero = Playing();
  ASSERT_NE(hero, nullptr);
  auto* bend = hero->GetComponent<CharacterAnimation>();
  ASSERT_NE(bend, nullptr);
  sim.Frames(2);
  // The pitch of 20 degrees plus the preset's upper-chest offset of -90, times the speed -1,
  // about the z axis.
  const Quaternion expected = Quaternion::Euler(0, 0, 70);
  EXPECT_LT(Quaternion::Angle(bend->UpperBodyRotation, expected), 0.01f);
  // The synchronised value is the angle before the speed is applied: 20 - 90 = -70. Multiplied by
  // -1 it gives the 70 degrees seen on the chest.
  EXPECT_NEAR(bend->cameraRotationSync.get(), -70, 1e-4);  // sent to the server
  EXPECT_LT(Quaternion::Angle(hero->transform()->Find("UpperChest")->localRotation(), expected), 0.01f);

  // A second client in the same process has its own copy of the hero, found through the shared net
  // id. Its bend must come out the same, within a wider tolerance than on the host.
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->Ready());
  sim.Frames(1);
  GameObject* copy = other->FindLocalObject(hero->netId());
  ASSERT_NE(copy, nullptr);
  auto* remote = copy->GetComponent<CharacterAnimation>();
  sim.Seconds(0.5);
  EXPECT_LT(Quaternion::Angle(remote->UpperBodyRotation, expected), 0.5f);
}

TEST_F(KindsTest, ADeadBodyLosesItsPhysicsOnceItLiesStill) {
  Ground();
  // The collider and rigidbody sit on a child while RagdollReplace sits on the root, so the
  // component has to reach down the hierarchy to find them.
  auto body = [&](const std::string& name, const Vector3& at) {
    GameObject* root = nullptr;
    sim.Author([&] {
      root = GameObject::Create(name);
      root->transform()->SetPosition(at);
      GameObject* hips = GameObject::Create("Hips", root->transform());
      hips->AddComponent<BoxCollider>()->size = Vector3(0.4f, 0.4f, 0.4f);
      hips->AddComponent<Rigidbody>();
      root->AddComponent<RagdollReplace>();
    });
    return root;
  };
  // A height of 0.2 is half the 0.4 box, so this body starts out resting on the ground and has
  // nothing to fall.
  GameObject* lying = body("Lying", Vector3(0, 0.2f, 0));
  GameObject* falling = body("Falling", Vector3(20, 200, 0));  // still falling after 5 s
  // 4.9 s and then 5.2 s lie on both sides of the five-second check: the collider must still be
  // there at the first and gone at the second.
  sim.Seconds(4.9);
  EXPECT_NE(lying->GetComponentInChildren<Collider>(), nullptr);
  sim.Seconds(0.3);
  EXPECT_EQ(lying->GetComponentInChildren<Collider>(), nullptr);
  // The rigidbody is kept but made kinematic. Without its collider, a body still driven by gravity
  // would sink through the ground.
  EXPECT_TRUE(lying->GetComponentInChildren<Rigidbody>()->isKinematic);
  EXPECT_EQ(lying->GetComponent<RagdollReplace>(), nullptr);
  // Age alone is not enough: the second body is just as old but still moving, so it keeps its
  // collider and its dynamics.
  EXPECT_NE(falling->GetComponentInChildren<Collider>(), nullptr);
  EXPECT_FALSE(falling->GetComponentInChildren<Rigidbody>()->isKinematic);
}

}  // namespace
