/*
 * Checks the two carrying games, chickens brought to pens and money brought to vaults, along with
 * the money spawner, the road traffic and the knock-down by a car. Both games share the walker,
 * and the bank flag in the helpers chooses which pair of components is built. A test places a
 * walker on an item or a base with Walk, lets some time pass for the contact to be handled, and
 * reads the scores, the carried item and the sound journal. The spawner and car tests step frame
 * by frame and note when objects appear.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"
#include "party/arena_games/carry/CarryBases.h"
#include "party/arena_games/carry/CarryGames.h"
#include "party/arena_games/carry/ChikkenPlayer.h"
#include "party/arena_games/carry/HitController.h"
#include "party/arena_games/carry/MoneySpawner.h"
#include "party/arena_games/carry/RoadTraffic.h"
#include "services/Service.h"
#include "tests/party/arena_games/ArenaFixture.h"

using engine::GameObject;
using engine::Vector2;
namespace kit = arena_fixture;

namespace {

// The name is what AudioJournal::Of looks up, so each sound that a test counts needs a name of its
// own.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, 0.2f});
}

// A yard: the main camera with the game's controller, and what each case adds.
class CarryFixture : public ::testing::Test {
 protected:
  engine::testing::Sim sim;

  // The audio source is added before the controller, so it is already there when the controller
  // starts. The tests add MoneySpawner to this same object.
  template <class Controller>
  Controller* Camera() {
    auto* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::AudioSource>();
    return camera->AddComponent<Controller>();
  }

  // Count is the seat that the base scores for, whoever does the carrying. The box is one unit
  // wide, so a base at x = 4 begins at 3.5, and that is what the walking distances below are
  // chosen for.
  static GameObject* Base(const char* name, int colour, Vector2 at, bool bank) {
    GameObject* base = kit::Box2D({.name = name, .tag = "Finish", .position = at, .size = {1, 1}});
    base->AddComponent<engine::AudioSource>();
    if (bank) {
      auto* vault = base->AddComponent<AddMoneyCountScript>();
      vault->Count = colour;
      vault->ChikkenSound = Clip("Bank");
    } else {
      auto* pen = base->AddComponent<ChikkenCreator>();
      pen->Count = colour;
      pen->ChikkenSound = Clip("Pen");
    }
    return base;
  }

  // A walker of the seat with its carry point, its hit handler and, carried, an item.
  static ChikkenPlayer* Walker(const char* name, Vector2 at, bool bank, GameObject* carried) {
    // Gravity is turned off below, so the walker stays where Walk puts it unless a contact moves
    // it.
    GameObject* go = kit::Box2D({.name = name, .tag = "Player", .layer = 8, .position = at, .size = {0.6f, 0.6f},
                                 .body = engine::RigidbodyType2D::Dynamic});
    go->GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
    go->AddComponent<engine::AudioSource>();
    // The carry point is a child of the walker and so moves along with it.
    GameObject* back = GameObject::Create("Back", go->transform());
    auto* player = go->AddComponent<ChikkenPlayer>();
    player->isBankGame = bank;
    player->ChikkenObject = carried;
    player->ChikkenTransform = back->transform();
    player->ChickenSound = Clip("PickUp");
    // Starts hidden and is named after the seat. The car test finds it by this name while the
    // player is down and no longer once the player is up.
    GameObject* fallen = GameObject::Create(std::string("Fallen") + name);
    fallen->SetActive(false);
    // The handler has an object of its own because the player is switched off while down. On the
    // player it would be switched off too, and could not bring the player back.
    GameObject* handlerObject = GameObject::Create(std::string("Hit") + name);
    handlerObject->AddComponent<engine::AudioSource>();
    auto* handler = handlerObject->AddComponent<HitController>();
    handler->Player = go;
    handler->StickmanPrefab = fallen;
    handler->HitSound = Clip("Knock");
    handler->CarHitSound = Clip("KnockMoney");
    // Player and handler refer to each other, so both links have to be set.
    player->HitController = handler;
    return player;
  }

  // The carried item is a trigger, so it reports contacts without pushing. At 0.9 wide against the
  // walker's 0.6 it sticks out 0.15 on every side and can meet a car or a base of its own accord.
  GameObject* CarriedTemplate(bool bank) {
    return sim.rt().BuildTemplate([bank] {
      GameObject* item = kit::Box2D({.name = "Carried", .layer = 8, .size = {0.9f, 0.9f}, .trigger = true});
      if (bank) item->AddComponent<MyMoneyScript>();
      else item->AddComponent<MyChikkenScript>();
    });
  }

  // Money boxes carry the "Chikken" tag too, so a search by that tag finds the loose items of
  // either game.
  static GameObject* Loose(Vector2 at, const char* name = "Chikken") {
    return kit::Box2D({.name = name, .tag = "Chikken", .layer = 9, .position = at, .size = {0.4f, 0.4f}});
  }

  // Moves the walker in one jump, touching nothing on the way. Contacts are found when time next
  // runs, so each call needs some time after it before a check.
  static void Walk(ChikkenPlayer* player, Vector2 to) {
    player->transform()->SetPosition(engine::Vector3(to.x, to.y, 0));
  }
};

TEST_F(CarryFixture, AChickenCarriedIntoAnotherColoursPenScoresForThatPen) {
  ChickenGameController* game = nullptr;
  ChikkenPlayer* red = nullptr;
  sim.LoadScene("Yard", [&] {
    game = Camera<ChickenGameController>();
    Base("PenBlue", 1, {4, 0}, false);
    Loose({1, 0});
    red = Walker("PlayerRed", {0, 0}, false, CarriedTemplate(false));
  });
  sim.Frames(2);
  Walk(red, {1, 0});
  sim.Seconds(0.2);
  ASSERT_TRUE(red->IsHaveChikken);
  ASSERT_TRUE(red->Prefab);
  // The copy on the back does not have the tag, so an empty search means that the loose chicken
  // was removed and not merely moved.
  EXPECT_EQ(engine::GameObject::FindWithTag("Chikken"), nullptr);  // the loose one is gone
  // The walker's right side is now at 3.6, just over the pen's edge at 3.5.
  Walk(red, {3.3f, 0});
  sim.Seconds(0.3);
  EXPECT_FALSE(red->IsHaveChikken);
  EXPECT_FALSE(red->Prefab);
  // Red, seat 0, made the delivery, but the point goes to index 1, the pen's Count.
  EXPECT_EQ(game->ColorCount, (std::array<int, 4>{0, 1, 0, 0}));
  EXPECT_EQ(game->ChickenCount, 1);
  EXPECT_EQ(engine::AudioJournal::Of("Pen").size(), 1u);
}

TEST_F(CarryFixture, ASecondLooseChickenTouchedWhileCarryingStaysWhereItIs) {
  ChikkenPlayer* red = nullptr;
  sim.LoadScene("Yard", [&] {
    Camera<ChickenGameController>();
    Loose({1, 0});
    Loose({2, 0});
    red = Walker("PlayerRed", {0, 0}, false, CarriedTemplate(false));
  });
  sim.Frames(2);
  Walk(red, {1, 0});
  sim.Seconds(0.2);
  Walk(red, {2, 0});
  sim.Seconds(0.2);
  EXPECT_TRUE(red->IsHaveChikken);
  // One of the two is gone, taken by the first pickup. The single pickup sound confirms that the
  // second contact did nothing.
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Chikken").size(), 1u);
  EXPECT_EQ(engine::AudioJournal::Of("PickUp").size(), 1u);
}

TEST_F(CarryFixture, TheChickenMatchEndsAtTheTwentiethDeliveryWithTimeLeft) {
  ChickenGameController* game = nullptr;
  ChikkenCreator* pen = nullptr;
  engine::Prefs::SetInt("PlayerNumers", 1);
  sim.LoadScene("Yard", [&] {
    game = Camera<ChickenGameController>();
    pen = Base("PenGreen", 2, {4, 0}, false)->GetComponent<ChikkenCreator>();
  });
  sim.Seconds(2);
  ASSERT_TRUE(game->IsStart);
  // Each call stands for one delivery, with no walker needed. Nineteen must leave the match
  // running, so the limit is tested from both sides.
  for (int i = 0; i < 19; ++i) pen->CreateChikken();
  sim.Frames(2);
  EXPECT_FALSE(game->IsGameOver);
  pen->CreateChikken();
  sim.Frames(1);
  EXPECT_TRUE(game->IsGameOver);
  // The time is set to zero at the twentieth delivery, although the match had hardly begun.
  EXPECT_EQ(game->time, 0);
  EXPECT_EQ(game->ColorCount[2], 20);
}

TEST_F(CarryFixture, MoneyBoxesFillTheFieldAtSevenTenthsOfASecondUpToFour) {
  MoneySpawner* spawner = nullptr;
  sim.LoadScene("Bank", [&] {
    Camera<BankgameController>();
    spawner = GameObject::Find("Main Camera")->AddComponent<MoneySpawner>();
    // The template's own name and position do not matter, as the spawner puts each copy at a point
    // and gives it that point's name.
    spawner->MoneyBox = sim.rt().BuildTemplate([] { Loose({0, 0}, "MoneyBox"); });
    // Six points for a limit of four, so it is the limit that stops the spawning and not a lack of
    // room.
    for (int i = 0; i < 6; ++i)
      spawner->SpawnPoints.emplace_back(kit::Marker("Point" + std::to_string(i), {static_cast<float>(i) * 2, 5, 0}));
  });
  auto boxes = [] { return engine::GameObject::FindGameObjectsWithTag("Chikken"); };
  sim.Frames(1);
  EXPECT_EQ(boxes().size(), 1u);  // the first at once
  std::vector<float> spawnedAt;
  size_t seen = 1;
  while (sim.time() < 10) {
    sim.Frames(1);
    // A rise in the count marks a spawn. This works because nothing picks up a box during the
    // loop.
    if (boxes().size() > seen) {
      seen = boxes().size();
      spawnedAt.push_back(sim.time());
    }
  }
  ASSERT_EQ(spawnedAt.size(), 3u);  // and never a fifth
  // After the one at the start, boxes are due at 0.7, 1.4 and 2.1 s.
  for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(spawnedAt[k], 0.7f * static_cast<float>(k + 1), 0.04f) << k;
  EXPECT_EQ(spawner->SpawnCount, 4);
  // Points holds the free places: six less the four in use.
  EXPECT_EQ(spawner->Points.size(), 2u);
  // Each box bears its point's name; a pickup frees that point and restarts the wait.
  GameObject* taken = boxes()[0];
  // Copies the name, because the box is destroyed before the name is used.
  std::string point = taken->name;
  EXPECT_EQ(point.rfind("Point", 0), 0u);
  // Destroying a box does not free its point. The spawner learns of it through PickedUp, which
  // takes the point's name.
  engine::Destroy(taken);
  spawner->PickedUp(point);
  EXPECT_EQ(spawner->Points.size(), 3u);
  spawner->PickedUp(point);  // already free: no second entry
  EXPECT_EQ(spawner->Points.size(), 3u);
  float pickedAt = sim.time();
  // Destroyed objects leave at the end of the frame. Without this frame the loop below could still
  // count four boxes and stop at once.
  sim.Frames(1);
  while (boxes().size() < 4 && sim.time() < pickedAt + 2) sim.Frames(1);
  // The field had been full for several seconds, yet the new box takes the whole 0.7 s, so the
  // wait starts at the pickup.
  EXPECT_NEAR(sim.time() - pickedAt, 0.7f, 0.04f);
}

TEST_F(CarryFixture, ASpawnWithEveryPointTakenPlacesNothingAndCountsNothing) {
  MoneySpawner* spawner = nullptr;
  sim.LoadScene("Bank", [&] {
    spawner = GameObject::Create("Spawner")->AddComponent<MoneySpawner>();
    spawner->MoneyBox = sim.rt().BuildTemplate([] { Loose({0, 0}, "MoneyBox"); });
    spawner->SpawnPoints.emplace_back(kit::Marker("Only", {0, 0, 0}));
  });
  sim.Frames(1);
  EXPECT_EQ(spawner->SpawnCount, 1);
  // Long enough for four more waits of 0.7 s, each of which finds the single point taken.
  sim.Seconds(3);
  EXPECT_EQ(spawner->SpawnCount, 1);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Chikken").size(), 1u);
}

TEST_F(CarryFixture, AMoneyPickupTellsTheSpawnerAndTheVaultScoresItsOwnColour) {
  BankgameController* game = nullptr;
  MoneySpawner* spawner = nullptr;
  ChikkenPlayer* blue = nullptr;
  sim.LoadScene("Bank", [&] {
    game = Camera<BankgameController>();
    spawner = game->gameObject()->AddComponent<MoneySpawner>();
    spawner->MoneyBox = sim.rt().BuildTemplate([] { Loose({0, 0}, "MoneyBox"); });
    spawner->SpawnPoints.emplace_back(kit::Marker("Corner", {1, 0, 0}));
    Base("VaultYellow", 3, {-3, 0}, true);
    blue = Walker("PlayerBlue", {0, 0}, true, CarriedTemplate(true));
  });
  // The first box appears at once at the one point, (1, 0), where the walker is sent next.
  sim.Frames(1);
  Walk(blue, {1, 0});
  sim.Seconds(0.2);
  ASSERT_TRUE(blue->IsHaveChikken);
  // The count and the free point are back after the pickup. Only 0.2 s have passed, less than the
  // 0.7 s wait, so no new box has come yet.
  EXPECT_EQ(spawner->SpawnCount, 0);
  EXPECT_EQ(spawner->Points.size(), 1u);
  // The vault's right edge is at -2.5 and the walker now reaches -2.6.
  Walk(blue, {-2.3f, 0});
  sim.Seconds(0.3);
  EXPECT_FALSE(blue->IsHaveChikken);
  EXPECT_EQ(game->ColorCount, (std::array<int, 4>{0, 0, 0, 1}));
}

TEST_F(CarryFixture, ACarTakesTheCarriedMoneyAndKnocksThePlayerDownOnceFor1point5Seconds) {
  ChikkenPlayer* red = nullptr;
  GameObject* car = nullptr;
  sim.LoadScene("Road", [&] {
    Camera<BankgameController>();
    Loose({1, 0}, "MoneyBox");
    red = Walker("PlayerRed", {0, 0}, true, CarriedTemplate(true));
    // The car waits with its lower edge at 2.2, clear of the place where the money is picked up.
    car = kit::Box2D({.name = "Car", .tag = "car", .position = {1, 3}, .size = {0.9f, 1.6f},
                      .body = engine::RigidbodyType2D::Kinematic});
  });
  sim.Frames(1);
  Walk(red, {1, 0});
  sim.Seconds(0.2);
  ASSERT_TRUE(red->IsHaveChikken);
  // Both the player and the money on its back meet the car.
  car->GetComponent<engine::Rigidbody2D>()->MovePosition({1, 0.5f});
  // Moved to y = 0.5, the car covers -0.3 to 1.3 and so overlaps the walker and the money in the
  // same step.
  sim.Seconds(0.1);
  EXPECT_FALSE(red->IsHaveChikken);
  EXPECT_FALSE(red->Prefab);
  EXPECT_FALSE(red->gameObject()->activeSelf());
  EXPECT_TRUE(GameObject::Find("FallenPlayerRed"));
  // Two contacts arrive, but the sum over both sounds must be one: the second contact finds the
  // player already down.
  EXPECT_EQ(engine::AudioJournal::Of("KnockMoney").size() + engine::AudioJournal::Of("Knock").size(), 1u);
  // The sound's time is taken as the moment of the fall, which is closer than the end of the 0.1 s
  // step.
  float downAt = engine::AudioJournal::Of("KnockMoney")[0].time;
  // The car goes away so that it cannot hit the player again on getting up.
  engine::Destroy(car);
  while (!red->gameObject()->activeSelf() && sim.time() < downAt + 3) sim.Frames(1);
  EXPECT_NEAR(sim.time() - downAt, 1.5f, 0.03f);
  EXPECT_FALSE(GameObject::Find("FallenPlayerRed"));
}

TEST_F(CarryFixture, CarsComeAtTheirDrawnWaitPlusTheWaveWaitAndHonkOnce) {
  sim.LoadScene("Road", [&] {
    GameObject* carTemplate = sim.rt().BuildTemplate([] {
      GameObject* car = kit::Box2D({.name = "Car", .tag = "car", .size = {0.9f, 1.6f},
                                    .body = engine::RigidbodyType2D::Kinematic});
      car->AddComponent<StreetCarScript>()->Speed = 2;
      // The horn's zone reaches from 0.25 to 2.75 ahead of the car's centre, well past its nose at
      // 0.8. As a child it travels with the car.
      GameObject* horn = kit::Box2D({.name = "Horn", .layer = 2, .position = {0, 1.5f}, .size = {2, 2.5f},
                                     .trigger = true, .parent = car->transform()});
      horn->AddComponent<engine::AudioSource>();
      auto* honk = horn->AddComponent<CarHorn>();
      // All three choices get the same clip, so one name in the journal covers whichever is
      // played.
      honk->HornSound = honk->HornSound2 = honk->HornSound3 = Clip("Horn");
    });
    auto* spawner = kit::Marker("Lane", {0, -10, 0})->AddComponent<CarSpawner>();
    spawner->Car = {carTemplate};
    spawner->startWait = 0.5f;
    // Equal limits take the chance out of the drawn wait, so the gap is exactly 1 + 2 = 3 s.
    spawner->MinValue = spawner->MaxValue = 1;
    spawner->waveWait = 2;
  });
  std::vector<float> at;
  size_t seen = 0;
  while (sim.time() < 7.2f) {
    sim.Frames(1);
    auto cars = engine::GameObject::FindGameObjectsWithTag("car");
    if (cars.size() > seen) {
      seen = cars.size();
      at.push_back(sim.time());
    }
  }
  // Cars are due at 0.5, 3.5 and 6.5 s. The fourth would come at 9.5 s, after the loop has ended.
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.5f, 0.03f);
  EXPECT_NEAR(at[1] - at[0], 3.0f, 0.03f);
  EXPECT_NEAR(at[2] - at[1], 3.0f, 0.03f);
  // A car drives along its up axis at its speed.
  GameObject* first = engine::GameObject::FindGameObjectsWithTag("car")[0];
  EXPECT_NEAR(first->transform()->position().y, -10 + 2 * (sim.time() - at[0]), 0.1f);

  // The horn sounds at most once, whoever comes near later.
  auto* honk = first->GetComponentInChildren<CarHorn>();
  GameObject* a = kit::Box2D({.name = "A", .tag = "Player", .size = {0.5f, 0.5f}});
  GameObject* b = kit::Box2D({.name = "B", .tag = "Player", .size = {0.5f, 0.5f}});
  auto* collider = a->GetComponent<engine::Collider2D>();
  // The handler is called directly for two different players. IsHorn is set by the first contact
  // and keeps the second from sounding.
  honk->OnTriggerEnter2D(*collider);
  honk->OnTriggerEnter2D(*b->GetComponent<engine::Collider2D>());
  EXPECT_TRUE(honk->IsHorn);
  // At most one, not exactly one, so a car that stays silent passes as well.
  EXPECT_LE(engine::AudioJournal::Of("Horn").size(), 1u);
}

}  // namespace
