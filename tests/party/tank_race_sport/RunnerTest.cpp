/*
 * The tests drive a gravity-flipping runner, its bot's ray checks and the match controller in
 * three separate scenes. The first fixture gives one runner a real body and floor to check edge
 * grace and speed pads. The second holds a bot still among placed boxes, so that distances stay
 * fixed while its rays decide. The third seats four runners without bodies under the controller
 * and reports finishes and falls by calling their trigger handlers, which lets a test set the
 * exact order. Each test calls its fixture's Load first, and several call it again per case to
 * start from a new scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioJournal.h"
#include "engine/physics/LayerMask.h"
#include "party/hub/MenuController.h"
#include "party/tank_race_sport/runner/PlayerScript.h"
#include "party/tank_race_sport/runner/RunGameController.h"
#include "tests/party/tank_race_sport/TankFixture.h"

using engine::Prefs;
using namespace tank_suite;

namespace {

// One runner on a floor of the real 2D physics; the floor ends at x = 2.
class RunnerBodyTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<PlayerScript> runner;
  engine::Ref<engine::GameObject> pad1, pad2;

  // The floor is centred on x = -8 and 20 wide, so it ends at 2, and its top is at y = 0. The
  // runner's centre at 0.4 with height 0.8 puts its feet right on it. The move gate stays closed
  // here; a test opens it when the run should begin.
  void Load() {
    engine::LayerMask::SetLayerName(kTankLayer, "Tank");
    sim.LoadScene("Run", [&] {
      Camera();
      Box("Floor", "Ground", 0, {-8, -0.5f}, {20, 1}, false, false);
      auto* go = Box("PlayerRed", "Player", kTankLayer, {0, 0.4f}, {0.6f, 0.8f}, false, true);
      go->AddComponent<engine::AudioSource>()->playOnAwake = false;
      runner = go->AddComponent<PlayerScript>();
      runner->SpeedPrefab = sim.rt().BuildTemplate([] { engine::GameObject::Create("Ghost")->tag = "Ghost"; });
      runner->Jump1 = std::make_shared<engine::AudioClip>(engine::AudioClip{"Jump1", 0.3f});
      // Both pads lie left of the floor's start at -18, away from the runner, so a pad acts only
      // when a test calls OnPad.
      pad1 = Box("Pad1", "SpeedUp", kTankLayer, {-20, 0}, {1, 0.3f}, true, false);
      pad2 = Box("Pad2", "SpeedUp", kTankLayer, {-24, 0}, {1, 0.3f}, true, false);
      // Each pad has its own audio source because the pad's sound is expected to come from the pad
      // object, not from the runner.
      for (auto* pad : {pad1.get(), pad2.get()}) pad->AddComponent<engine::AudioSource>()->playOnAwake = false;
      runner->Powerup = std::make_shared<engine::AudioClip>(engine::AudioClip{"Powerup", 0.3f});
    });
    sim.Seconds(0.3);  // landed
  }
  // Calls the runner's trigger handler directly, so the moment of contact doesn't depend on
  // physics.
  void OnPad(engine::GameObject& pad) { runner->OnTriggerEnter2D(*pad.GetComponent<engine::BoxCollider2D>()); }
};

TEST_F(RunnerBodyTest, AFlipStillWorksJustAfterRunningOffAnEdgeButNotLater) {
  // The two delays lie on either side of the grace time after leaving the floor: 0.1 s still
  // allows a flip and 0.3 s does not.
  for (auto [after, flips] : {std::pair{0.1, true}, std::pair{0.3, false}}) {
    Load();
    ASSERT_TRUE(runner->IsGrounded);
    runner->SetMoveGate(true);
    while (!runner->GoTimer) sim.Frames(1);  // it has left the floor's end
    sim.Seconds(after);
    runner->PlayerButton();
    EXPECT_EQ(runner->NumCount, flips ? 1 : 0) << after;
    // A flip negates both values: gravity 2 becomes -2 and the y scale 1 becomes -1. A refused
    // flip must leave both as they were.
    EXPECT_EQ(runner->GetComponent<engine::Rigidbody2D>()->gravityScale, flips ? -2.0f : 2.0f) << after;
    EXPECT_EQ(runner->transform()->localScale().y, flips ? -1.0f : 1.0f) << after;
  }
}

TEST_F(RunnerBodyTest, ASpeedPadThrowsTheRunnerForwardWithoutGravityThenStopsItDead) {
  Load();
  runner->SetMoveGate(true);
  auto* rb = runner->GetComponent<engine::Rigidbody2D>();
  OnPad(*pad1);
  // Gravity must be off as soon as the handler returns, before a single frame has run.
  EXPECT_EQ(rb->gravityScale, 0);
  ASSERT_EQ(engine::AudioJournal::Of("Powerup").size(), 1u);
  EXPECT_EQ(engine::AudioJournal::Of("Powerup")[0].object, "Pad1");
  runner->PlayerButton();  // no flip while the pad acts
  EXPECT_EQ(runner->NumCount, 0);
  float x0 = runner->transform()->position().x;
  sim.Frames(6);
  // Six frames at 1.6 make 9.6, and the tolerance accepts 9.1 to 10.1.
  EXPECT_NEAR(rb->velocity().x, 6 * 1.6f, 0.5f);  // an impulse of 1.6 every frame
  EXPECT_GT(Count("Ghost"), 0);
  // By now the pad's effect is over: the speed is cut to exactly zero and the gravity of 2 is
  // back.
  sim.Seconds(0.3);
  EXPECT_EQ(runner->IsSpeedUp, 0);
  EXPECT_EQ(rb->velocity().x, 0);
  EXPECT_EQ(rb->gravityScale, 2);
  EXPECT_GT(runner->transform()->position().x - x0, 4);
}

// A second pad while the first acts must not save the pad's zero gravity as the runner's own.
TEST_F(RunnerBodyTest, ASecondPadDuringTheFirstStillGivesTheGravityBack) {
  Load();
  runner->SetMoveGate(true);
  OnPad(*pad1);
  // The second pad comes 0.1 s into the first one's effect, while gravity is still zero. Another
  // 0.5 s is enough for both to run out.
  sim.Seconds(0.1);
  OnPad(*pad2);
  sim.Seconds(0.5);
  EXPECT_EQ(runner->GetComponent<engine::Rigidbody2D>()->gravityScale, 2);
}

// ---- the bot's rays --------------------------------------------------------------------

class RunnerRayTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<PlayerScript> bot;

  // A standing bot at the origin between a floor and a ceiling, with what `build` adds.
  void Load(const std::function<void()>& build, bool floorAndCeiling = true) {
    // The floor's top is at -0.5 and the ceiling's underside at 2.5, so the bot at y = 0 has both
    // within view. Without them its rays find no ground ahead, which is a case of its own.
    engine::LayerMask::SetLayerName(kTankLayer, "Tank");
    sim.LoadScene("Rays", [&] {
      Camera();
      if (floorAndCeiling) {
        Box("Floor", "Ground", 0, {0, -1}, {40, 1}, false, false);
        Box("Ceiling", "Ground", 0, {0, 3}, {40, 1}, false, false);
      }
      auto* go = engine::GameObject::Create("PlayerBlue");
      go->layer = kTankLayer;
      bot = go->AddComponent<PlayerScript>();
      bot->IsAIPlayer = true;
      // Zero speed keeps the bot at the origin, so a box stays at the distance the case gives it.
      bot->Movespeed = 0;
      build();
    });
    sim.Frames(1);
    // Set by hand because this bot is given no body or collider that could land on the floor. It
    // comes after the first frame and before the gate opens, so the bot may flip from its first
    // active frame.
    bot->IsGrounded = true;
    bot->SetMoveGate(true);
  }
};

TEST_F(RunnerRayTest, TheBotFlipsForBlocksAndDeadlyTrackButNotForHazards) {
  struct Case {
    const char* tag;
    float at;  // the face's distance ahead
    bool flips;
  };
  // An untagged block counts only when close: 0.29 flips, 6 does not. Track1 already flips at
  // 3.45, while a Hazard is ignored even at 2.
  for (const Case& c : {Case{"Hazard", 2, false}, Case{"Untagged", 6, false}, Case{"Track1", 3.45f, true},
                        Case{"Untagged", 0.29f, true}}) {
    // The box is 1 wide, so its centre goes half a unit beyond the wanted face: for 3.45 the
    // centre is at 3.95.
    Load([&] { Box("Thing", c.tag, 0, {c.at + 0.5f, 0.5f}, {1, 1}, false, false); });
    sim.Frames(3);
    EXPECT_EQ(bot->NumCount, c.flips ? 1 : 0) << c.tag << " at " << c.at;
  }
}

TEST_F(RunnerRayTest, ADeadlyObjectOnTheUpperDiagonalHoldsTheFlipsBackForHalfASecond) {
  // The box spans x 2 to 3 and y 2 to 2.4, just under the ceiling and clear of the level line
  // ahead. It is a trigger, so the rays must see triggers too.
  Load([] { Box("Hole", "Finish", 0, {2.5f, 2.2f}, {1, 0.4f}, true, false); });
  sim.Frames(2);
  EXPECT_TRUE(bot->IsJump);
  EXPECT_EQ(bot->NumCount, 0);
  // The log text names the ray that hit, which proves the hold came from this diagonal and not
  // from another check.
  EXPECT_TRUE(sim.log().Contains("hitLeftAngle.collider.CompareTag(Finish)"));
}

TEST_F(RunnerRayTest, WithNeitherFloorNorCeilingAheadTheBotFlipsOnceThenWaits) {
  Load([] {}, false);
  sim.Frames(2);
  EXPECT_EQ(bot->NumCount, 1);
  // Grounded again by hand, so that only the lock can be holding back the next flip.
  bot->IsGrounded = true;
  sim.Seconds(0.4);
  EXPECT_EQ(bot->NumCount, 1);  // locked
  sim.Seconds(0.2);
  // NumCount switches between 0 and 1 instead of adding up, so a second flip shows as 0.
  EXPECT_EQ(bot->NumCount, 0);  // the lock cleared: it flips again
}

// ---- the run controller ----------------------------------------------------------------

class RunMatchTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<RunGameController> game;
  engine::Ref<engine::GameObject> finishLine, killer;
  std::array<engine::Ref<PlayerScript>, 4> runners;

  // Saved values and recorded host calls are cleared first, so a repeated Load can't pass on
  // points or adverts from the case before. The final wait carries the match past its start.
  void Load(int players, int cups) {
    Prefs::DeleteAll();
    sim.host().ClearCalls();
    Prefs::SetInt("PlayerNumers", players);
    Prefs::SetInt("IsCups", cups);
    sim.rt().RegisterScene("TournamentScene", [] {});
    sim.LoadScene("SampleScene", [&] {
      game = Camera()->AddComponent<RunGameController>();
      game->Movespeed = 4;
      game->EndPos = {30, 0, -10};
      for (size_t seat = 0; seat < 4; ++seat) {
        auto* go = engine::GameObject::Create(PartyRules::kPlayerNames[seat]);
        go->tag = "Player";
        // The runners stand one unit apart from -4 to -7 and have no bodies. The finish line and
        // the spikes are far off at x = 100, so results come only from Finishes and Falls.
        go->transform()->SetPosition({-4.0f - static_cast<float>(seat), 0, 0});
        auto* anim = go->AddComponent<engine::Animation>();
        for (const char* clip : {"StayAnim", "RunAnimation"})
          anim->AddClip(std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = clip, .length = 1, .events = {}}), {});
        runners[seat] = go->AddComponent<PlayerScript>();
        go->SetActive(false);
        game->Player[seat] = go;
        game->Anim.emplace_back(anim);
        auto* banner = engine::GameObject::Create("Win");
        banner->SetActive(false);
        game->WinObject[seat] = banner;
      }
      for (auto& layer : game->FP) layer = engine::GameObject::Create("Layer")->AddComponent<FreeParallax>();
      auto* tie = engine::GameObject::Create("Tie");
      tie->SetActive(false);
      game->GameOverTie = tie;
      finishLine = Box("FinishLine", "FinishLine", 0, {100, 0}, {1, 1}, true, false);
      killer = Box("Spikes", "Finish", 0, {100, 10}, {1, 1}, true, false);
    });
    sim.Seconds(1.8);
  }
  void Finishes(int seat) { runners[seat]->OnTriggerEnter2D(*finishLine->GetComponent<engine::BoxCollider2D>()); }
  void Falls(int seat) { runners[seat]->OnTriggerEnter2D(*killer->GetComponent<engine::BoxCollider2D>()); }
  // The default of -1 tells a key that was never written from a stored score of 0.
  static int Key(int seat) { return Prefs::GetInt(PartyRules::kPointKeys[seat], -1); }
};

TEST_F(RunMatchTest, TheFirstOverTheLineWinsASingleMatchAtOnceAndTheOthersStop) {
  Load(1, 0);
  ASSERT_TRUE(game->IsStart);
  EXPECT_TRUE(runners[1]->IsAIPlayer);
  EXPECT_FALSE(runners[0]->IsAIPlayer);
  EXPECT_EQ(game->FP[0]->Speed, 3.5f);
  Finishes(2);
  // The result is read after two frames, which gives the controller time to act on what the runner
  // reported.
  sim.Frames(2);
  EXPECT_TRUE(game->IsGameOver);
  EXPECT_TRUE(game->WinObject[2]->activeSelf());
  EXPECT_FALSE(game->GameOverTie->activeSelf());
  for (int seat : {0, 1, 3}) {
    EXPECT_FALSE(runners[seat]->IsSMove) << seat;
    EXPECT_TRUE(runners[seat]->GetComponent<engine::Animation>()->IsPlaying("StayAnim")) << seat;
  }
  float x = game->transform()->position().x;
  // A fall after the end must not start a second ending, so the advert count below stays at 1.
  Falls(0);
  sim.Seconds(2.1);
  EXPECT_EQ(game->transform()->position().x, x);  // the camera stopped at the finish
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  EXPECT_EQ(Key(2), -1);  // nothing written outside a tournament
  game->MainMenuButton();
  EXPECT_EQ(MenuController::isOpenMap, 2);  // the menu opens on the run maps
  MenuController::isOpenMap = 0;
}

TEST_F(RunMatchTest, TheLastRunnerStandingWinsASingleMatch) {
  Load(1, 0);
  // Seat 2 never crosses the line; it wins because the other three are out.
  for (int seat : {0, 1, 3}) Falls(seat);
  sim.Frames(2);
  EXPECT_TRUE(game->WinObject[2]->activeSelf());
  EXPECT_FALSE(runners[2]->IsSMove);
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
}

TEST_F(RunMatchTest, ATournamentRanksTheFinishersThenTheFallenAndEndsOnce) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, int>> steps;  // 'f' finishes, 'x' falls, in order (a frame apart)
    std::array<int, 4> keys;
    int banner;  // -1: none
  };
  // Finishers take points from the top and the fallen from the bottom. In the first case seat 1
  // falls first for 0, seats 0 and 3 finish for 3 and 2, and seat 2 gets the 1 that is left. In
  // the second, falls give 0, 1 and 2 in order, and the survivor, seat 0, gets 3.
  const Case cases[] = {
      {"two finish", {{'x', 1}, {'f', 0}, {'f', 3}, {'x', 2}}, {3, 0, 1, 2}, 0},
      {"one left", {{'x', 2}, {'x', 1}, {'x', 3}}, {3, 1, 0, 2}, 0},
  };
  for (const Case& c : cases) {
    Load(1, 1);
    for (auto [what, seat] : c.steps) {
      what == 'f' ? Finishes(seat) : Falls(seat);
      sim.Frames(2);
    }
    sim.Frames(3);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Key(seat), c.keys[seat]) << c.what << " seat " << seat;
    EXPECT_TRUE(game->WinObject[c.banner]->activeSelf()) << c.what;
    EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1) << c.what;
    sim.Seconds(3.1);
    EXPECT_EQ(sim.rt().activeSceneName(), "TournamentScene") << c.what;
  }
}

TEST_F(RunMatchTest, TheLastTwoFallingTogetherLeaveNoWinnerInATournament) {
  Load(1, 1);
  Falls(3);
  sim.Frames(2);
  Falls(0);
  sim.Frames(2);
  // No frame runs between these two falls, so the controller finds nobody standing and shows no
  // banner. Points still follow the order of the calls: seat 1 gets 2 and seat 2 gets 3.
  Falls(1);
  Falls(2);
  sim.Frames(3);
  for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(game->WinObject[seat]->activeSelf()) << seat;
  EXPECT_EQ(Key(3), 0);
  EXPECT_EQ(Key(0), 1);
  EXPECT_EQ(Key(1), 2);
  EXPECT_EQ(Key(2), 3);
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
}

TEST_F(RunMatchTest, TheCameraParksAtTheEndWithTheNearLayerDriftingBack) {
  Load(1, 0);
  sim.Seconds(9);
  EXPECT_EQ(game->transform()->position(), game->EndPos);
  // With the camera parked, the first layer goes from 3.5 to a slow reverse drift, while the
  // second stops completely.
  EXPECT_EQ(game->FP[0]->Speed, -0.5f);
  EXPECT_EQ(game->FP[1]->Speed, 0);
}

}  // namespace
