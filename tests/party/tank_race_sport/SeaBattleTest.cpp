/*
 * The tests check a cannon duel at sea in two scenes: one for cannons and balls, one for the ships
 * they shoot at. In the first, a human cannon follows a scripted stick and a bot cannon follows
 * its distance sensor, while balls are built by hand and told of their hits directly. In the
 * second, a spawner releases ships on a timer and each ship sails a path of nodes until it reaches
 * the finish area. Times are probed just before and just after an event is due.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/TouchJoystick.h"
#include "party/hub/GameObjectSens.h"
#include "party/tank_race_sport/sea_battle/CannonBallScript.h"
#include "party/tank_race_sport/sea_battle/SeaBattleController.h"
#include "party/tank_race_sport/sea_battle/SeaBattlePlayer.h"
#include "party/tank_race_sport/sea_battle/SharkScript.h"
#include "party/tank_race_sport/sea_battle/ShipSpawner.h"
#include "tests/party/tank_race_sport/TankFixture.h"

using engine::Prefs;
using namespace tank_suite;

namespace {

// Ships are placed on this layer and the bot's sensor mask is built from it, so the two must agree
// or the bot finds no target.
constexpr int kShipLayer = 18;

class SeaBattleTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<SeaBattleController> game;
  engine::Ref<SeaBattlePlayer> human, bot;
  engine::Ref<engine::GameObject> ship;

  // A human cannon and a bot cannon at the origin, the bot aiming along +x at a ship.
  void Load(float shipAt) {
    Prefs::SetInt("PlayerNumers", 1);
    sim.LoadScene("SeaBattle", [&] {
      game = Camera()->AddComponent<SeaBattleController>();
      // The ball template is a bare tagged object without a ball script, so fired balls stay in
      // the scene and their count is the number of shots so far.
      engine::GameObject* ball = sim.rt().BuildTemplate([] { engine::GameObject::Create("Ball")->tag = "Ball"; });
      for (bool isBot : {false, true}) {
        auto* go = engine::GameObject::Create(isBot ? "PlayerBlue" : "PlayerRed");
        go->tag = "Player";
        go->AddComponent<engine::AudioSource>()->playOnAwake = false;
        auto* cannon = go->AddComponent<SeaBattlePlayer>();
        cannon->IsAIPlayer = isBot;
        cannon->CannonBall = ball;
        cannon->BolletName = isBot ? "ShipBlue" : "ShipRed";
        cannon->Balltransform = go->transform();
        // Both cannons name the same axes, but only the human one is meant to obey them.
        cannon->HorizontalAxys = "Horizontal1";
        cannon->VertivcalAxys = "Vertical1";
        if (isBot) {
          auto* sensor = go->AddComponent<GameObjectSens>();
          sensor->checkRadius = 20;
          sensor->CheckLayers = 1 << kShipLayer;
          cannon->CheckTarget = sensor;
        }
        go->SetActive(false);
        (isBot ? bot : human) = cannon;
        if (isBot) game->AiPlayer[0] = go; else game->Player[0] = go;
      }
      ship = Box("ShipGreen", "Ship", kShipLayer, {shipAt, 0}, {1.2f, 0.5f}, false, false);
    });
    // After this wait the human cannon is loaded, while the bot still needs most of another
    // second.
    sim.Seconds(1.3);
  }
  // Scripts the axis for the next frame and then runs two frames, so the cannon has seen the value
  // on return. The value holds until the next call, which is how a test keeps the rope pulled.
  void Stick(float v) { sim.Script(sim.At(sim.frame() + 1) + "axis Vertical1 " + std::to_string(v)); sim.Frames(2); }
};

TEST_F(SeaBattleTest, AHumanFiresOnLettingGoOfAPulledRopeAndOnlyOnceAReloadHasPassed) {
  // At 30 the ship is outside the bot's sensor radius of 20, so every ball counted here is the
  // human's.
  Load(30);
  ASSERT_TRUE(human->IsReady);
  Stick(-1);
  sim.Seconds(1);
  EXPECT_TRUE(human->isFire);
  EXPECT_EQ(Count("Ball"), 0);  // held: never fires
  Stick(0);
  EXPECT_EQ(Count("Ball"), 1);
  EXPECT_FALSE(human->IsReady);
  Stick(-1);
  Stick(0);  // no pull while reloading
  EXPECT_EQ(Count("Ball"), 1);
  sim.Seconds(2);
  EXPECT_TRUE(human->IsReady);
  // The pull made during the reload was not remembered, so the rope has to be pulled anew.
  EXPECT_FALSE(human->isFire);
  Stick(0);
  EXPECT_EQ(Count("Ball"), 1);  // loaded, but the rope was not pulled again
  Stick(-1);
  Stick(0);
  EXPECT_EQ(Count("Ball"), 2);
}

TEST_F(SeaBattleTest, ABotLoadsAfterTwoSecondsPullsAtSevenAndAHalfAndFiresAtFiveAndAHalf) {
  // The ship is 1.2 wide, so its near side is at 5.9: inside the pull distance of 7.5 but outside
  // the firing distance of 5.5.
  Load(6.5f);
  EXPECT_FALSE(bot->IsReady);
  sim.Seconds(0.8);  // 2 s after the start
  ASSERT_TRUE(bot->IsReady);
  sim.Frames(3);
  EXPECT_TRUE(bot->isFire);  // pulled at 6.5 - 0.6 units
  EXPECT_EQ(Count("Ball"), 0);
  // The near side is now at 3.9, inside the firing distance.
  ship->transform()->SetPosition({4.5f, 0, 0});
  sim.Frames(3);
  EXPECT_EQ(Count("Ball"), 1);
  EXPECT_FALSE(bot->IsReady);
}

TEST_F(SeaBattleTest, ABallScoresForItsColourAndAgainstItForItsOwnShip) {
  struct Case {
    const char* ship;
    int red;
  };
  // The ball is named ShipRed, so sinking ShipBlue gives Red 1 point and sinking ShipRed costs it
  // 1.
  for (const Case& c : {Case{"ShipBlue", 1}, Case{"ShipRed", -1}}) {
    Load(30);
    auto* go = Box("ShipRed", "Untagged", 19, {0, 5}, {0.4f, 0.4f}, false, true);
    // A speed of 8 keeps the ball from counting as slow; a ball at 3.4 splashes within two frames.
    go->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 8});
    engine::Ref<CannonBallScript> ball = go->AddComponent<CannonBallScript>();
    ball->FloatingText = sim.rt().BuildTemplate([] { engine::GameObject::Create("Points")->tag = "Points"; });
    sim.Frames(1);
    // The target is away from the ball's upward path, so the only hits are the two handler calls
    // below.
    engine::GameObject* target = Box(c.ship, "Ship", kShipLayer, {10, 10}, {1, 1}, false, false);
    engine::Collision2D hit;
    hit.gameObject = target;
    ball->OnCollisionEnter2D(hit);
    // Both calls come before the next frame, so the ball itself must ignore the second one;
    // otherwise the score would change twice.
    ball->OnCollisionEnter2D(hit);  // one ball sinks one ship
    sim.Frames(1);
    EXPECT_EQ(game->ColorCount[0], c.red) << c.ship;
    // The reference turns false once its object has been destroyed.
    EXPECT_FALSE(ball) << c.ship;
    EXPECT_EQ(Count("Points"), 1) << c.ship;
    EXPECT_EQ(engine::GameObject::Find(c.ship), nullptr) << c.ship;
  }
}

TEST_F(SeaBattleTest, ASlowBallSplashesWithoutScoring) {
  Load(30);
  auto* go = Box("ShipRed", "Untagged", 19, {0, 5}, {0.4f, 0.4f}, false, true);
  go->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 3.4f});
  engine::Ref<CannonBallScript> ball = go->AddComponent<CannonBallScript>();
  ball->Splash = sim.rt().BuildTemplate([] { engine::GameObject::Create("Splash")->tag = "Splash"; });
  sim.Frames(2);
  EXPECT_FALSE(ball);
  EXPECT_EQ(Count("Splash"), 1);
  EXPECT_EQ(game->ColorCount[0], 0);
}

}  // namespace

namespace {

// ---- ships -------------------------------------------------------------------------------

class ShipTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<ShipSpawner> spawner;
  engine::Ref<engine::Transform> path;

  // A spawner at the origin and a path of three nodes along +x, 6 units apart, below one
  // parent node so that the search goes depth first.
  void Load(float minWait, float maxWait) {
    // Node2 hangs below Node1, so a search of direct children alone would miss it. The harbour
    // trigger at x = 40 lies beyond the last node at 18.
    sim.LoadScene("Sea", [&] {
      Camera();
      path = engine::GameObject::Create("Path")->transform();
      auto* first = engine::GameObject::Create("Node1", path.get())->transform();
      first->SetPosition({6, 0, 0});
      engine::GameObject::Create("Node2", first)->transform()->SetPosition({12, 0, 0});
      engine::GameObject::Create("Node3", path.get())->transform()->SetPosition({18, 0, 0});
      Box("Harbour", "Finish", 0, {40, 0}, {1, 10}, true, false);
      spawner = engine::GameObject::Create("ShipSpawner")->AddComponent<ShipSpawner>();
      spawner->Path = path;
      // The minimum and maximum bound each of the spawner's two waits, and their sum is the time
      // between ships. Limits of 1 and 2 give 2 to 4 s; 100 and 100 give 200 s, so such a test
      // sees a single ship.
      spawner->startWait = 1;
      spawner->MinValue = minWait;
      spawner->MaxValue = maxWait;
      engine::Ref<engine::GameObject>* slots[] = {&spawner->ShipRed, &spawner->ShipBlue, &spawner->ShipGreen,
                                                  &spawner->ShipYellow};
      // The slots and the letters share one order, so k = 2 fills ShipGreen with a template named
      // ShipG.
      for (int k = 0; k < 4; ++k) {
        *slots[k] = sim.rt().BuildTemplate([k] {
          auto* go = Box(std::string("Ship") + "RBGY"[k], "Ship", kShipLayer, {0, 0}, {1.2f, 0.5f}, false, true);
          go->AddComponent<SharkScript>()->IsShip = true;
        });
      }
    });
  }
  static std::vector<engine::GameObject*> Ships() { return engine::GameObject::FindGameObjectsWithTag("Ship"); }
};

TEST_F(ShipTest, ShipsComeAfterTheStartWaitAndThenAtOneIntervalForTheWholeMatch) {
  Load(1, 2);
  sim.Frames(1);
  // Read after the first frame, once the spawner has picked its waits. The same value must then
  // fit every later gap.
  float interval = spawner->spawnWait + spawner->waveWait;
  ASSERT_GE(interval, 2);
  ASSERT_LE(interval, 4);
  sim.Seconds(0.9);
  EXPECT_TRUE(Ships().empty());
  sim.Seconds(0.2);
  ASSERT_EQ(Ships().size(), 1u);
  EXPECT_EQ(Ships()[0]->GetComponent<SharkScript>()->Path.get(), path.get());
  for (size_t next = 2; next <= 3; ++next) {
    // The last look was 0.1 s after a ship came, so this one falls 0.1 s before the next is due
    // and the following one 0.1 s after.
    sim.Seconds(interval - 0.2);
    EXPECT_EQ(Ships().size(), next - 1);
    sim.Seconds(0.2);
    EXPECT_EQ(Ships().size(), next);
  }
  // A ball scores by the ship's name, so the suffix that copying adds must be gone.
  for (engine::GameObject* ship : Ships()) EXPECT_EQ(ship->name.find("(Clone)"), std::string::npos) << ship->name;
}

TEST_F(ShipTest, AShipSailsItsNodesInOrderAndLeavesAtTheFinishArea) {
  Load(100, 100);
  sim.Seconds(1.05);
  ASSERT_EQ(Ships().size(), 1u);
  engine::Ref<SharkScript> ship = Ships()[0]->GetComponent<SharkScript>();
  ASSERT_EQ(ship->nodes.size(), 3u);
  EXPECT_EQ(ship->nodes[1]->gameObject()->name, "Node2");  // below Node1, before Node3
  sim.Seconds(2);
  // Being within 4.5 of the node at 6 means passing x = 1.5. At 3.5 a second the ship is at most
  // near 7, short of the 7.5 where it would go on to the third node.
  EXPECT_EQ(ship->curnode, 1);  // within 4.5 of the first node: on to the next
  EXPECT_LE(ship->MoveSpeed, 3.5f);
  ship->nodes.clear();
  // A single node at 60 makes the ship cross the harbour on its way. The index 7 is far outside
  // this list of one and has to be wrapped first.
  ship->nodes.emplace_back(engine::GameObject::Create("Far")->transform());
  ship->nodes[0]->SetPosition({60, 0, 0});
  ship->curnode = 7;  // past the end: wrapped before it is read
  sim.Seconds(30);
  EXPECT_FALSE(ship);
}

}  // namespace
