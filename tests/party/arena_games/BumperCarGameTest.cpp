/*
 * Checks the bumper game at three levels: the bounce rule as a plain function, the return of a
 * trapped ball in a small scene of its own, and whole matches with four paddles. In the matches no
 * ball is needed, because the tests report goals through TeamGoal and then step single frames to
 * watch seats leave. Frame counts matter there: a seat leaves in one frame and the match ends in a
 * later one. Final places are read from the stored preferences.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/Sim.h"
#include "party/arena_games/bumper/BallPlayerscript.h"
#include "party/arena_games/bumper/BumperCarGameController.h"
#include "party/arena_games/bumper/MetalBallScript.h"
#include "tests/party/arena_games/ArenaFixture.h"

using engine::GameObject;
using engine::Vector2;
using arena_fixture::Box2D;

namespace {

// The part of the velocity along the normal is turned round, then a slow ball off a paddle is sped
// up by half. For example (2, -2) has speed 2.83, reflects to (2, 2) and leaves as (3, 3), while a
// ball at speed 5 keeps its speed.
TEST(MetalBallBounce, ReflectsAndSpeedsUpASlowBallOffAPaddleOnly) {
  struct Case {
    Vector2 v, normal;
    bool paddle;
    Vector2 out;
  };
  const Case cases[] = {
      {{3, -4}, {0, 1}, false, {3, 4}},     // off a wall: same speed
      {{3, -4}, {0, 1}, true, {3, 4}},      // speed 5 is not slow: reflected only
      {{2, -2}, {0, 1}, true, {3, 3}},      // slow off a paddle: half again as fast
      {{-6, 0}, {1, 0}, true, {6, 0}},      // fast off a paddle: reflected only
  };
  for (const Case& c : cases) {
    Vector2 out = MetalBallScript::Bounce(c.v, c.normal, c.paddle);
    EXPECT_NEAR(out.x, c.out.x, 1e-4f) << c.v.x << "," << c.v.y;
    EXPECT_NEAR(out.y, c.out.y, 1e-4f) << c.v.x << "," << c.v.y;
  }
}

// A ball trapped bouncing up and down between two walls, never reaching a goal: after its
// replay time it is back at the spawn point with a new launch; a ball in a goal is left to go.
TEST(MetalBallReplay, ATrappedBallIsPutBackAtASpawnPointAndAScoredOneIsNot) {
  engine::testing::Sim sim;
  MetalBallScript* trapped = nullptr;
  MetalBallScript* scored = nullptr;
  sim.LoadScene("Trap", [&] {
    auto* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    auto* game = camera->AddComponent<BumperCarGameController>();
    // The spawn point lies 20 units from the trap and 50 from the goal, so a ball's x tells
    // whether it was put back.
    game->BallTransform.emplace_back(arena_fixture::Marker("Spawn", {20, 0, 0})->transform());
    // The walls are 4 apart and 0.4 thick and the ball is 0.4 wide, which leaves its centre
    // between -1.6 and 1.6.
    Box2D({.name = "Top", .position = {0, 2}, .size = {4, 0.4f}});
    Box2D({.name = "Bottom", .position = {0, -2}, .size = {4, 0.4f}});
    Box2D({.name = "Goal", .tag = "RedTeam", .position = {-30, 0}, .size = {1, 4}, .trigger = true});
    // The second ball starts inside the goal. Its replay time is 1 s against 5 s for the trapped
    // one, so after two seconds it would have been moved if a goal did not stop the replay.
    for (auto [ball, x] : {std::pair{&trapped, 0.0f}, std::pair{&scored, -30.0f}}) {
      GameObject* go = Box2D({.name = "MetalBall", .position = {x, 0}, .size = {0.4f, 0.4f},
                              .body = engine::RigidbodyType2D::Dynamic});
      go->GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
      *ball = go->AddComponent<MetalBallScript>();
      (*ball)->Speed = 4;
      (*ball)->ReplayTime = x == 0 ? 5.0f : 1.0f;
    }
  });
  sim.Seconds(2);
  EXPECT_LT(scored->transform()->position().x, -20);  // in its goal for 3 s, never put back
  // 4.5 s in all, still under the replay time of 5 s. The next second crosses it.
  sim.Seconds(2.5);
  EXPECT_NEAR(trapped->transform()->position().x, 0, 1e-3f);  // still trapped on its line
  sim.Seconds(1);
  EXPECT_GT(trapped->transform()->position().x, 19);
  // The direction of the new launch is left open; its speed must equal Speed.
  EXPECT_NEAR(trapped->GetComponent<engine::Rigidbody2D>()->velocity().magnitude(), 4, 1e-3f);
}

// The arena: the controller on the main camera and the four paddles.
class BumperFixture : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  BumperCarGameController* game = nullptr;
  std::array<BallPlayerscript*, 4> paddles{};

  // Preferences are set before the scene loads, ready for the controller. The cups value matters
  // to the tests that read stored places.
  void Load(int players, int needBot, int cups) {
    engine::Prefs::SetInt("PlayerNumers", players);
    engine::Prefs::SetInt("NeedBot", needBot);
    engine::Prefs::SetInt("IsCups", cups);
    // An empty scene under this name gives a change to it after a cup match something to load.
    sim.rt().RegisterScene("TournamentScene", [] {});
    sim.LoadScene("Bumper", [&] {
      auto* camera = GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<engine::Camera>();
      camera->AddComponent<engine::AudioSource>();
      game = camera->AddComponent<BumperCarGameController>();
      game->GameOverTie = GameObject::Create("Tie");
      game->GameOverTie->SetActive(false);
      for (size_t s = 0; s < 4; ++s) {
        // The paddles stand 10 apart and may move 2 to each side, so they cannot meet. Being
        // kinematic, they are moved by their script and not pushed by contacts.
        GameObject* go = Box2D({.name = PartyRules::kPlayerNames[s], .tag = "Player",
                                .position = {10.0f * static_cast<float>(s), 0}, .size = {1.6f, 0.4f},
                                .body = engine::RigidbodyType2D::Kinematic});
        paddles[s] = go->AddComponent<BallPlayerscript>();
        paddles[s]->Speed = 4;
        paddles[s]->MinPosition = {10.0f * static_cast<float>(s) - 2, 0, 0};
        paddles[s]->MaxPosition = {10.0f * static_cast<float>(s) + 2, 0, 0};
        go->SetActive(false);
        game->Player[s] = go;
        // A seat's wall starts hidden. It appears when the seat is out or was empty from the
        // start.
        GameObject* wall = GameObject::Create("Wall" + std::to_string(s));
        wall->SetActive(false);
        game->WallLines[s] = wall;
      }
    });
  }
};

TEST_F(BumperFixture, LivesAtZeroTakeThePaddleOutInColourOrderOneAFrameAndTheLastOneWins) {
  Load(1, 0, 1);
  sim.Seconds(1.3);
  ASSERT_TRUE(game->IsStart);
  // No frame runs between these goals, so green and blue are both at zero when the controller next
  // looks. Green got there first, yet blue is listed first, because seats are checked in colour
  // order and one leaves in each frame.
  for (int goal = 0; goal < 6; ++goal) game->TeamGoal(2);  // a sixth goal leaves it at 0
  for (int goal = 0; goal < 5; ++goal) game->TeamGoal(1);
  EXPECT_EQ(game->Lives, (std::array<int, 4>{5, 0, 0, 5}));
  EXPECT_EQ(game->BallCount, 0);  // never below 0
  sim.Frames(1);
  EXPECT_EQ(game->Names, (std::vector<std::string>{"PlayerBlue"}));
  EXPECT_TRUE(game->WallLines[1]->activeSelf());
  sim.Frames(1);
  EXPECT_EQ(game->Names, (std::vector<std::string>{"PlayerBlue", "PlayerGreen"}));
  for (int goal = 0; goal < 5; ++goal) game->TeamGoal(3);
  sim.Frames(1);  // Yellow out
  EXPECT_FALSE(game->IsGameOver);
  // Seats at zero lives are taken out before the list of paddles shrinks, so the end of the match
  // comes one frame after the last name is added.
  sim.Frames(1);  // its paddle leaves the list: one left
  EXPECT_TRUE(game->IsGameOver);
  EXPECT_FALSE(paddles[0]->IsMove);  // the winner stands
  // Points follow the order of leaving: blue 0, green 1, yellow 2, and 3 for the winner. The
  // default of -1 tells a key that was not written from a stored 0.
  EXPECT_EQ(engine::Prefs::GetInt("RedNewCount", -1), 3);
  EXPECT_EQ(engine::Prefs::GetInt("BlueNewCount", -1), 0);
  EXPECT_EQ(engine::Prefs::GetInt("GreenNewCount", -1), 1);
  EXPECT_EQ(engine::Prefs::GetInt("YellowNewCount", -1), 2);
}

TEST_F(BumperFixture, TwoHumansWithoutBotsWallTheEmptyGoalsAndOnlyTheFirstOutGetsAPlace) {
  Load(2, 0, 1);
  sim.Frames(1);
  EXPECT_TRUE(game->WallLines[2]->activeSelf() && game->WallLines[3]->activeSelf());
  EXPECT_FALSE(game->Player[2]->activeSelf());
  sim.Seconds(1.3);
  for (int goal = 0; goal < 5; ++goal) game->TeamGoal(0);
  // One frame takes red out and one shortens the list, as in the four-seat match; the third is
  // spare.
  sim.Frames(3);
  ASSERT_TRUE(game->IsGameOver);
  // The winner gets 3 points even with two players, not 1.
  EXPECT_EQ(engine::Prefs::GetInt("BlueNewCount", -1), 3);
  EXPECT_EQ(engine::Prefs::GetInt("RedNewCount", -1), 0);
  // Green's seat was empty, so its key stays unwritten.
  EXPECT_EQ(engine::Prefs::GetInt("GreenNewCount", -1), -1);
}

TEST_F(BumperFixture, AHumanPaddleWaitsAtItsLimitAndABotIgnoresPresses) {
  Load(2, 1, 0);
  sim.Frames(1);
  // The first press sends the paddle toward its minimum, hence -4 for a Speed of 4, but it stands
  // still until the match opens.
  paddles[0]->PressButton();  // during the countdown: sets the direction only
  paddles[2]->PressButton();
  EXPECT_TRUE(paddles[0]->IsStart);
  EXPECT_FALSE(paddles[2]->IsStart);
  EXPECT_EQ(paddles[0]->curSpeed, -4);
  sim.Seconds(0.5);
  EXPECT_NEAR(paddles[0]->transform()->position().x, 0, 1e-4f);
  // About 1.3 s of this falls after the opening. At speed 4 that would carry the paddle 5.2 units,
  // so it has been resting at its limit of -2 for a while.
  sim.Seconds(2);
  EXPECT_NEAR(paddles[0]->transform()->position().x, -2, 1e-4f);
  // The second press turns it round: 0.25 s at speed 4 is one unit, from -2 to -1.
  paddles[0]->PressButton();
  sim.Seconds(0.25);
  EXPECT_NEAR(paddles[0]->transform()->position().x, -1, 0.1f);
}

}  // namespace
