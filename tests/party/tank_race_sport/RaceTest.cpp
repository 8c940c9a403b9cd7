#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/ui/Text.h"
#include "party/hub/MenuController.h"
#include "party/tank_race_sport/race/AIcarScript.h"
#include "party/tank_race_sport/race/RaceCar.h"
#include "party/tank_race_sport/race/RaceGameController.h"
#include "tests/party/tank_race_sport/TankFixture.h"

using engine::GameObject;
using engine::Prefs;
using namespace tank_suite;

namespace {

constexpr int kEffectorLayer = 25;

// A race without a track: four human cars and three bots as the scenes seat them, and the four
// checkpoint triggers, which the tests hand to the cars as if they drove through them.
class RaceTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<RaceGameController> game;
  std::array<engine::Ref<engine::Text>, 4> lapsText;
  std::map<std::string, engine::Ref<engine::Collider2D>> gates;
  bool tournamentLoaded = false;

  void Load(int players, int needBot, int gameMode, int cups) {
    Prefs::SetInt("PlayerNumers", players);
    Prefs::SetInt("NeedBot", needBot);
    Prefs::SetInt("GameMode", gameMode);
    Prefs::SetInt("IsCups", cups);
    sim.rt().RegisterScene("TournamentScene", [this] { tournamentLoaded = true; });
    sim.LoadScene("Race", [&] {
      game = Camera()->AddComponent<RaceGameController>();
      game->Explosion = sim.rt().BuildTemplate([] { GameObject::Create("Boom")->tag = "Respawn"; });
      auto* panel = GameObject::Create("Panel");
      panel->SetActive(false);
      game->GameOverPanel = panel;
      auto* buttons = GameObject::Create("Buttons");
      buttons->SetActive(false);
      game->GameOverButtons = buttons;
      for (size_t seat = 0; seat < 4; ++seat) {
        auto* go = GameObject::Create(PartyRules::kPlayerNames[seat]);
        go->tag = "Player";
        auto* car = go->AddComponent<RaceCar>();
        car->RGC = game;
        lapsText[seat] = GameObject::Create("Laps")->AddComponent<engine::Text>();
        car->LapsText = lapsText[seat];
        go->SetActive(false);
        game->Player[seat] = go;
        auto* banner = GameObject::Create("Win");
        banner->SetActive(false);
        game->WinObject[seat] = banner;
      }
      for (size_t seat = 1; seat < 4; ++seat) {
        auto* go = GameObject::Create(PartyRules::kPlayerNames[seat]);
        go->tag = "Player";
        go->AddComponent<AIcarScript>();
        go->SetActive(false);
        game->AiPlayer[seat - 1] = go;
      }
      for (const char* tag : {"Track1", "Track2", "Track3", "Finish"})
        gates[tag] = Box(tag, tag, kEffectorLayer, {-50, 0}, {1, 1}, true, false)->GetComponent<engine::BoxCollider2D>();
    });
    sim.Frames(1);
  }
  void Release() { sim.Seconds(1.3); }

  RaceCarBody* Car(const std::string& name) {
    for (auto& go : game->ActivePlayers)
      if (go && go->name == name) return go->GetComponent<RaceCarBody>();
    return nullptr;
  }
  // Drives the car through the checkpoints named by the characters of `route` ('1', '2', '3'
  // and 'F' the finish).
  void Drive(const std::string& name, const std::string& route) {
    RaceCarBody* car = Car(name);
    ASSERT_NE(car, nullptr) << name;
    for (char c : route) {
      std::string tag = c == 'F' ? "Finish" : std::string("Track") + c;
      car->OnTriggerEnter2D(*gates[tag]);
    }
  }
  void Lap(const std::string& name) { Drive(name, "123F"); }
  // The colours still in the race after the frame's destroys.
  std::set<std::string> Left() {
    sim.Frames(1);
    std::set<std::string> left;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Player")) left.insert(go->name);
    return left;
  }
  bool Banner(int seat) { return game->WinObject[static_cast<size_t>(seat)]->activeSelf(); }
};

TEST_F(RaceTest, ALapIsTheThreeCheckpointsInTurnAndThenTheFinish) {
  // A checkpoint already passed in this lap changes nothing, so "1213F" is a lap.
  struct Case {
    const char* route;
    int laps;
    int trackCont;  // before the last checkpoint of the route
  };
  for (const Case& c : {Case{"123F", 1, 3}, Case{"13F", 0, 2}, Case{"23F", 0, 2}, Case{"1213F", 1, 3},
                        Case{"1233F", 1, 3}, Case{"123F123F", 2, 3}, Case{"123FF", 1, 0}}) {
    Load(1, 0, 0, 0);
    Release();
    std::string route = c.route;
    Drive("PlayerRed", route.substr(0, route.size() - 1));
    auto* red = Car("PlayerRed");
    EXPECT_EQ(red->TrackCont, c.trackCont) << c.route;
    Drive("PlayerRed", route.substr(route.size() - 1));
    EXPECT_EQ(red->Laps, c.laps) << c.route;
    EXPECT_EQ(red->TrackCont, 0) << c.route;
    EXPECT_FALSE(red->IsTrack1 || red->IsTrack2 || red->IsTrack3) << c.route;
    EXPECT_EQ(lapsText[0]->text, std::to_string(c.laps) + "/3") << c.route;
  }
}

TEST_F(RaceTest, CheckpointsCountOnlyOnceTheCarsAreReleased) {
  Load(1, 0, 0, 0);
  Lap("PlayerRed");
  EXPECT_EQ(Car("PlayerRed")->Laps, 0);
  EXPECT_EQ(lapsText[0]->text, "0/3");
  Release();
  Lap("PlayerRed");
  EXPECT_EQ(Car("PlayerRed")->Laps, 1);
}

TEST_F(RaceTest, ThePlainRaceEndsAtTheFirstThirdLapAndStopsEveryCar) {
  Load(1, 0, 0, 0);
  Release();
  for (int lap = 0; lap < 2; ++lap)
    for (const char* name : {"PlayerRed", "PlayerBlue", "PlayerGreen"}) Lap(name);
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 0);
  Lap("PlayerBlue");
  Lap("PlayerGreen");  // stopped: no second end
  EXPECT_TRUE(Banner(1));
  EXPECT_FALSE(Banner(0) || Banner(2) || Banner(3));
  EXPECT_TRUE(game->GameOverPanel->activeSelf());
  for (auto& car : game->ActivePlayers) EXPECT_FALSE(car->GetComponent<RaceCarBody>()->IsSMove) << car->name;
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  sim.Seconds(1.9);
  EXPECT_FALSE(game->GameOverButtons->activeSelf());
  sim.Seconds(0.2);
  EXPECT_TRUE(game->GameOverButtons->activeSelf());
  EXPECT_EQ(Left().size(), 4u);
}

// The elimination race with two, three and four cars: laps completed in order, and after
// each the cars left.
TEST_F(RaceTest, TheEliminationRaceBlowsUpTheLastCarOfLapsOneAndTwo) {
  struct Step {
    const char* car;
    std::set<std::string> left;
  };
  struct Case {
    int cars;
    std::vector<Step> steps;
    int winner;
  };
  const std::set<std::string> all = {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"};
  const std::vector<Case> cases = {
      {2, {{"PlayerBlue", {"PlayerBlue"}}}, 1},
      {3,
       {{"PlayerGreen", {"PlayerRed", "PlayerBlue", "PlayerGreen"}},
        {"PlayerRed", {"PlayerRed", "PlayerGreen"}},
        {"PlayerGreen", {"PlayerGreen"}}},
       2},
      {4,
       {{"PlayerRed", all},
        {"PlayerBlue", all},
        {"PlayerYellow", {"PlayerRed", "PlayerBlue", "PlayerYellow"}},  // Green was last
        {"PlayerYellow", {"PlayerRed", "PlayerBlue", "PlayerYellow"}},
        {"PlayerRed", {"PlayerRed", "PlayerYellow"}},  // Blue was last
        {"PlayerYellow", {"PlayerYellow"}}},
       3},
  };
  for (const Case& c : cases) {
    Load(c.cars, 0, 1, 0);
    Release();
    ASSERT_EQ(game->NeedPlayersCount, c.cars);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      Lap(c.steps[i].car);
      sim.Seconds(0.3);  // past ResetList
      EXPECT_EQ(Left(), c.steps[i].left) << c.cars << " cars, step " << i;
    }
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Banner(seat), seat == c.winner) << c.cars << " cars";
    EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1) << c.cars << " cars";
    EXPECT_EQ(Count("Respawn"), c.cars - 1) << c.cars << " cars";  // one explosion per car out
    sim.host().ClearCalls();
  }
}

TEST_F(RaceTest, DrivingBackOverTheFinishLineReportsNoLap) {
  Load(4, 0, 1, 0);
  Release();
  Lap("PlayerRed");
  Drive("PlayerRed", "FF");
  Lap("PlayerBlue");
  EXPECT_EQ(Left().size(), 4u);  // two cars have crossed, not four
  Lap("PlayerGreen");
  EXPECT_EQ(Left(), (std::set<std::string>{"PlayerRed", "PlayerBlue", "PlayerGreen"}));
}

TEST_F(RaceTest, ALapOfACarThatIsALapAheadCountsForTheNextElimination) {
  Load(4, 0, 1, 0);
  Release();
  Lap("PlayerRed");
  Lap("PlayerRed");  // Red's second lap before the others' first
  Lap("PlayerBlue");
  Lap("PlayerGreen");
  sim.Seconds(0.3);
  EXPECT_EQ(Left(), (std::set<std::string>{"PlayerRed", "PlayerBlue", "PlayerGreen"}));
  Lap("PlayerBlue");  // with Red's, two of three have completed lap 2
  sim.Seconds(0.3);
  EXPECT_EQ(Left(), (std::set<std::string>{"PlayerRed", "PlayerBlue"}));
}

TEST_F(RaceTest, ACarThatLapsTheFieldEndsTheEliminationRaceAndEveryCarStops) {
  Load(4, 0, 1, 0);
  Release();
  for (int lap = 0; lap < 3; ++lap) Lap("PlayerRed");
  EXPECT_TRUE(Banner(0));
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  for (auto& car : game->ActivePlayers) {
    if (car && !car->IsDestroying()) {
      EXPECT_FALSE(car->GetComponent<RaceCarBody>()->IsSMove) << car->name;
    }
  }
}

// A tournament: every car drives its three laps; the finish order gives the points.
TEST_F(RaceTest, TheTournamentRaceEndsWithTheLastCarAndPaysByFinishOrder) {
  struct Case {
    int players, needBot, gameMode;
    std::vector<const char*> order;
    std::map<std::string, int> points;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, {"PlayerYellow", "PlayerRed", "PlayerGreen", "PlayerBlue"},
       {{"YellowNewCount", 3}, {"RedNewCount", 2}, {"GreenNewCount", 1}, {"BlueNewCount", 0}}},
      {2, 0, 0, {"PlayerBlue", "PlayerRed"}, {{"BlueNewCount", 3}, {"RedNewCount", 0}}},
      {3, 0, 0, {"PlayerGreen", "PlayerRed", "PlayerBlue"}, {{"GreenNewCount", 3}, {"RedNewCount", 2}, {"BlueNewCount", 0}}},
      // The elimination mode does not apply in a tournament: nobody is blown up and it ends.
      {2, 1, 1, {"PlayerGreen", "PlayerBlue", "PlayerYellow", "PlayerRed"},
       {{"GreenNewCount", 3}, {"BlueNewCount", 2}, {"YellowNewCount", 1}, {"RedNewCount", 0}}},
  };
  for (const Case& c : cases) {
    for (const char* key : PartyRules::kPointKeys) Prefs::SetInt(key, -7);
    tournamentLoaded = false;
    Load(c.players, c.needBot, c.gameMode, 1);
    Release();
    for (size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 0) << c.players << " after " << i;
      for (int lap = 0; lap < 3; ++lap) Lap(c.order[i]);
      EXPECT_FALSE(Car(c.order[i])->IsSMove);
      sim.Frames(1);
    }
    EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1) << c.players;
    EXPECT_TRUE(Banner(PartyRules::SeatOfName(c.order[0])));
    EXPECT_EQ(Count("Respawn"), 0);
    for (const auto& [key, value] : c.points) EXPECT_EQ(Prefs::GetInt(key), value) << c.players << " " << key;
    sim.Seconds(2.9);
    EXPECT_FALSE(tournamentLoaded);
    sim.Seconds(0.2);
    EXPECT_TRUE(tournamentLoaded) << c.players;
    sim.host().ClearCalls();
  }
}

// A human car that never leaves the grid: the tournament race ends its finish limit after the
// first car's third lap; the finishers are paid by their order and the car still racing gets 0.
TEST_F(RaceTest, TheTournamentRaceEndsItsFinishLimitAfterTheFirstFinisherWithoutTheCarsStillRacing) {
  for (const char* key : PartyRules::kPointKeys) Prefs::SetInt(key, -7);
  Load(1, 0, 0, 1);
  game->FinishLimit = 10;
  Release();
  for (const char* car : {"PlayerBlue", "PlayerGreen", "PlayerYellow"}) {
    for (int lap = 0; lap < 3; ++lap) Lap(car);
    if (car[6] == 'B') sim.Seconds(5);
  }
  sim.Seconds(4.9);
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 0);
  sim.Seconds(0.2);
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  EXPECT_TRUE(Banner(1));
  EXPECT_FALSE(Car("PlayerRed")->IsSMove);
  const std::map<std::string, int> points = {{"BlueNewCount", 3}, {"GreenNewCount", 2}, {"YellowNewCount", 1},
                                             {"RedNewCount", 0}};
  for (const auto& [key, value] : points) EXPECT_EQ(Prefs::GetInt(key), value) << key;
  sim.Seconds(3.1);
  EXPECT_TRUE(tournamentLoaded);
}

TEST_F(RaceTest, TheMenuButtonReopensTheRaceMaps) {
  Load(1, 0, 0, 0);
  sim.rt().RegisterScene("menu", [] {});
  game->MainMenuButton();
  sim.Frames(1);
  EXPECT_EQ(MenuController::isOpenMap, 4);
  MenuController::isOpenMap = 0;
}

// ---- the bot car -------------------------------------------------------------------------

class RaceBotTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<AIcarScript> bot;
  std::vector<engine::Ref<GameObject>> nodes;

  // The bot at the origin facing +x on a loop of five way points far away.
  void Load(const std::function<void()>& more = [] {}) {
    engine::LayerMask::SetLayerName(kEffectorLayer, "Effector");
    sim.LoadScene("Bot", [&] {
      Camera()->AddComponent<RaceGameController>();
      auto* path = GameObject::Create("Path");
      for (int i = 0; i < 5; ++i) {
        // The third is a child of the second: the path is walked depth first.
        auto* node = GameObject::Create("Node", i == 2 ? nodes.back()->transform() : path->transform());
        node->transform()->SetPosition({20.0f + i, 10, 0});
        nodes.emplace_back(node);
      }
      auto* go = GameObject::Create("PlayerBlue");
      go->tag = "Player";
      go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));
      bot = go->AddComponent<AIcarScript>();
      bot->Path = path->transform();
      auto* white = GameObject::Create("White", go->transform());
      white->SetActive(false);
      bot->WhiteBody = white;
      more();
    });
    sim.Frames(1);
  }
};

TEST_F(RaceBotTest, ItFollowsItsPathInHierarchyOrderAndStepsBackAroundTheLoop) {
  Load();
  ASSERT_EQ(bot->nodes.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(bot->nodes[i].get(), nodes[i]->transform()) << i;
  struct Case {
    int node, back, count, expected;
  };
  for (const Case& c : {Case{0, 2, 5, 3}, Case{1, 2, 5, 4}, Case{4, 2, 5, 2}, Case{0, 2, 1, 0}, Case{0, 2, 0, 0}})
    EXPECT_EQ(AIcarScript::StepBack(c.node, c.back, c.count), c.expected) << c.node << " " << c.count;
}

TEST_F(RaceBotTest, StuckForTwoAndAHalfSecondsItJumpsTwoWayPointsBack) {
  Load();
  bot->SetMoveGate(true);
  bot->curnode = 1;
  engine::Collision2D wall;
  bot->OnCollisionEnter2D(wall);
  ASSERT_TRUE(bot->IsRestartTimer);
  sim.Seconds(1.5);
  bot->OnCollisionExit2D(wall);  // a moment free keeps the time counted
  EXPECT_FALSE(bot->IsRestartTimer);
  sim.Seconds(0.5);
  bot->OnCollisionEnter2D(wall);
  sim.Seconds(0.9);
  EXPECT_EQ(bot->curnode, 1);
  EXPECT_FALSE(bot->WhiteBody->activeSelf());
  for (int f = 0; f < 20 && !bot->WhiteBody->activeSelf(); ++f) sim.Frames(1);
  EXPECT_EQ(bot->curnode, 4);
  EXPECT_EQ(bot->transform()->position(), nodes[4]->transform()->position());
  EXPECT_TRUE(bot->WhiteBody->activeSelf());
  EXPECT_LT(bot->Restarttimer, 0.1f);
}

// With real bodies: a bot that noses into a wall from standing keeps pushing against it, and
// 2.5 s later it is back on the way point two behind the one it was making for.
TEST_F(RaceBotTest, ABotPushingAgainstAWallIsPutBackOnTheTrack) {
  Load([&] {
    bot->transform()->SetPosition({19.1f, 10, 0});
    auto* body = bot->gameObject()->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    body->drag = 2;
    body->SetFreezeRotation(true);
    auto* wheels = GameObject::Create("Wheels", bot->transform());
    wheels->tag = "Wheels";
    wheels->AddComponent<engine::BoxCollider2D>()->size = {0.7f, 0.4f};
    // The wall right ahead of its nose, between it and the way points beyond.
    Box("Wall", "Untagged", 0, {20, 10}, {1, 40}, false, false);
  });
  bot->transform()->SetRotation(engine::Quaternion::identity());
  bot->curnode = 1;
  bot->SetMoveGate(true);
  sim.Seconds(0.5);
  ASSERT_TRUE(bot->IsRestartTimer);
  EXPECT_LT(bot->transform()->position().x, 19.2f);
  sim.Seconds(2.2);
  EXPECT_GT(bot->transform()->position().x, 23);  // on way point 4, beyond the wall
  EXPECT_TRUE(bot->curnode == 4 || bot->curnode == 0) << bot->curnode;
}

TEST_F(RaceBotTest, ACollisionAtSpeedOrBeforeTheStartStartsNoTimer) {
  Load();
  engine::Collision2D wall;
  bot->OnCollisionEnter2D(wall);
  EXPECT_FALSE(bot->IsRestartTimer);
  bot->SetMoveGate(true);
  bot->MoveSpeed = 2;
  bot->OnCollisionEnter2D(wall);
  EXPECT_FALSE(bot->IsRestartTimer);
}

TEST_F(RaceBotTest, WithItsGateClosedItSnapsBackToItsFirstHeading) {
  Load();
  bot->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 100));
  sim.Frames(2);
  EXPECT_NEAR(bot->transform()->eulerAngles().z, 30, 0.01f);
}

TEST_F(RaceBotTest, ItsSideRaysSeeOtherCarsWheelsButNotWallsOrTheEffectorLayer) {
  struct Case {
    const char* what;
    std::vector<std::pair<engine::Vector2, const char*>> boxes;  // position, tag
    int layer;
    float turn;
  };
  // The rays start 0.4 ahead, 0.2 to each side, and reach 0.5 at 30 degrees outwards.
  for (const Case& c : {Case{"nothing", {}, 0, 0}, Case{"wheels on the left", {{{0.75f, 0.45f}, "Wheels"}}, 0, 3},
                        Case{"wheels on both sides", {{{0.75f, 0.45f}, "Wheels"}, {{0.75f, -0.45f}, "Wheels"}}, 0, 6},
                        Case{"a wall", {{{0.75f, 0.45f}, "Untagged"}}, 0, 0},
                        Case{"wheels on the effector layer", {{{0.75f, 0.45f}, "Wheels"}}, kEffectorLayer, 0}}) {
    nodes.clear();
    Load([&] {
      for (const auto& [at, tag] : c.boxes) Box("Car", tag, c.layer, at, {0.2f, 0.2f}, false, false);
    });
    bot->transform()->SetRotation(engine::Quaternion::identity());
    EXPECT_EQ(bot->Sensors(), c.turn) << c.what;
    EXPECT_EQ(bot->avoiding, c.turn > 0) << c.what;
  }
}

}  // namespace
