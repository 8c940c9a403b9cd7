/*
 * Plays soccer matches in a bare scene and checks the scoring, the end of a match and the bot.
 * Load writes the prefs, builds the scene around the controller and runs past the start delay, so
 * a match test begins with the game under way. Goals are then made by hand: Into hands a goal's
 * collider to the ball's trigger handler, which knows the controller through SGC. The last test
 * has a scene of its own, with one bot and no controller.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/ui/Text.h"
#include "party/tank_race_sport/soccer/BallScript.h"
#include "party/tank_race_sport/soccer/SoccerGameController.h"
#include "party/tank_race_sport/soccer/SoccerPlayer.h"
#include "tests/party/tank_race_sport/TankFixture.h"

using engine::Prefs;
using namespace tank_suite;

namespace {

class SoccerTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<SoccerGameController> game;
  engine::Ref<engine::GameObject> ball, redGoal, blueGoal;
  engine::Ref<engine::Text> redText;

  // The prefs are written before the scene is built, so the controller finds them however early it
  // reads them. The tournament scene is registered empty because a cup match moves on to it.
  void Load(int players, int cups) {
    Prefs::SetInt("PlayerNumers", players);
    Prefs::SetInt("IsCups", cups);
    sim.rt().RegisterScene("TournamentSceneVS", [] {});
    sim.LoadScene("Soccer", [&] {
      game = Camera()->AddComponent<SoccerGameController>();
      for (int seat = 0; seat < 4; ++seat) {
        auto* player = engine::GameObject::Create(PartyRules::kPlayerNames[seat]);
        player->tag = "Player";
        player->AddComponent<SoccerPlayer>();
        player->SetActive(false);
        game->Player[seat] = player;
        auto* banner = engine::GameObject::Create("Win");
        banner->SetActive(false);
        game->WinObject[seat] = banner;
      }
      auto* bot = engine::GameObject::Create("PlayerBlue");
      bot->tag = "Player";
      bot->AddComponent<SoccerPlayer>()->IsAIPlayer = true;
      bot->SetActive(false);
      game->AiPlayer[0] = bot;
      for (int i = 0; i < 5; ++i) {
        game->Gametransform[i] = engine::GameObject::Create("Place")->transform();
        // The places lie at x 0 to 4 and the ball starts at (3, 3), so a ball found at place 4,
        // which is (4, 1), was put there by the controller.
        game->Gametransform[i]->SetPosition({static_cast<float>(i), 1, 0});
      }
      ball = Box("Ball", "Ball", 27, {3, 3}, {0.4f, 0.4f}, false, true);
      ball->AddComponent<BallScript>()->SGC = game;
      game->BallObject = ball;
      for (auto& celebration : game->GoalAnimation) celebration = engine::GameObject::Create("Goal");
      auto* tie = engine::GameObject::Create("Tie");
      tie->SetActive(false);
      game->GameOverTie = tie;
      redText = engine::GameObject::Create("RedGoals")->AddComponent<engine::Text>();
      game->RedGoalsText.push_back(redText);
      redGoal = Box("RedGoal", "RedTeam", 0, {-20, 0}, {1, 3}, true, false);
      blueGoal = Box("BlueGoal", "BlueTeam", 0, {20, 0}, {1, 3}, true, false);
    });
    sim.Seconds(1.3);
  }
  // Calls the handler directly instead of moving the ball, so a goal can also be made while the
  // ball is switched off after the one before.
  void Into(engine::GameObject& goal) {
    ball->GetComponent<BallScript>()->OnTriggerEnter2D(*goal.GetComponent<engine::BoxCollider2D>());
  }
};

TEST_F(SoccerTest, AGoalCountsForTheOtherSideAndKicksOffAgainAfterAPause) {
  Load(1, 0);
  ASSERT_TRUE(game->IsStart);
  EXPECT_TRUE(game->AiPlayer[0]->activeSelf());
  EXPECT_EQ(ball->transform()->position(), game->Gametransform[4]->position());
  ball->transform()->SetPosition({5, 5, 0});
  Into(*blueGoal);  // into Blue's goal: Red scores
  EXPECT_EQ(game->RedGoals, 1);
  EXPECT_EQ(redText->text, "1");
  EXPECT_TRUE(game->GoalAnimation[0]->activeSelf());
  EXPECT_FALSE(ball->activeSelf());
  Into(*redGoal);
  EXPECT_EQ(game->BlueGoals, 1);
  // One wait covers the pause after both goals, as no frame ran between them. At 1 to 1 neither
  // side has the three goals that end a match.
  sim.Seconds(2.6);
  EXPECT_TRUE(ball->activeSelf());
  EXPECT_FALSE(game->GoalAnimation[0]->activeSelf());
  EXPECT_EQ(ball->transform()->position(), game->Gametransform[4]->position());
  EXPECT_FALSE(game->IsGameOver);
}

TEST_F(SoccerTest, TheThirdGoalEndsTheMatchAtOnceWithTheTeamsPoints) {
  Load(1, 1);
  // No time passes between the goals or before the checks, so the end must come inside the third
  // call and not in a later update.
  for (int g = 0; g < 3; ++g) Into(*blueGoal);
  ASSERT_TRUE(game->IsGameOver);
  EXPECT_TRUE(game->GoalAnimation[0]->activeSelf());  // the celebration still shows
  EXPECT_TRUE(game->WinObject[0]->activeSelf());
  EXPECT_FALSE(game->WinObject[3]->activeSelf());  // one human against the bot
  EXPECT_EQ(Prefs::GetInt("RedNewCount", -1), 3);
  EXPECT_EQ(Prefs::GetInt("BlueNewCount", -1), 0);
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  EXPECT_FALSE(game->Player[0]->GetComponent<SoccerPlayer>()->IsSMove);
  Into(*redGoal);  // after the end nothing counts
  EXPECT_EQ(game->BlueGoals, 0);
  sim.Seconds(3.1);
  EXPECT_EQ(sim.rt().activeSceneName(), "TournamentSceneVS");
}

TEST_F(SoccerTest, ThreeHumansShowBothBlueBannersOnABlueWin) {
  Load(3, 0);
  // With three humans seats 1 and 2 play for Blue and seat 0 for Red, so goals into Red's net
  // light two banners.
  for (int g = 0; g < 3; ++g) Into(*redGoal);
  EXPECT_TRUE(game->WinObject[1]->activeSelf());
  EXPECT_TRUE(game->WinObject[2]->activeSelf());
  EXPECT_FALSE(game->WinObject[0]->activeSelf());
}

// A draw shows the tie and writes no points key at all.
TEST_F(SoccerTest, ADrawAtTheClockShowsTheTieAndWritesNoPoints) {
  // Stands for points left by an earlier match: a draw must neither add to them nor clear them.
  Prefs::SetInt("RedNewCount", 3);
  Load(2, 1);
  Into(*blueGoal);
  Into(*redGoal);
  sim.Seconds(121);
  ASSERT_TRUE(game->IsGameOver);
  EXPECT_TRUE(game->GameOverTie->activeSelf());
  EXPECT_EQ(Prefs::GetInt("RedNewCount", -1), 3);
  for (const char* key : {"BlueNewCount", "GreenNewCount", "YellowNewCount"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
}

TEST(SoccerBotTest, TheBotFacesTheBallAtOnceAndHeadsForItInsideItsRectangle) {
  engine::testing::Sim sim;
  engine::LayerMask::SetLayerName(26, "Bullet");
  engine::Ref<SoccerPlayer> bot;
  engine::Ref<engine::GameObject> ball;
  sim.LoadScene("Field", [&] {
    Camera();
    engine::GameObject* go = Box("PlayerBlue", "Player", 26, {0, 0}, {0.7f, 0.7f}, false, true);
    bot = go->AddComponent<SoccerPlayer>();
    bot->IsAIPlayer = true;
    bot->MoveSpeed = 3;
    auto* holder = engine::GameObject::Create("Bounds");
    // The edges are top, bottom, left and right: y from -2 to 2 and x from -1 to 4. The ball at y
    // 6 lies beyond the top, so the target's y is cut from 6 to 2.
    for (auto [x, y] : {std::pair{0.0f, 2.0f}, {0.0f, -2.0f}, {-1.0f, 0.0f}, {4.0f, 0.0f}})
      engine::GameObject::Create("Edge", holder->transform())->transform()->SetPosition({x, y, 0});
    bot->PlayerBoundaryHolder = holder->transform();
    ball = Box("Ball", "Ball", 27, {0, 6}, {0.4f, 0.4f}, false, true);
    // Walls all round: a ray that meets nothing leaves the bot as it was.
    Box("WallTop", "Untagged", 0, {0, 8}, {20, 1}, false, false);
    Box("WallRight", "Untagged", 0, {8, 0}, {1, 20}, false, false);
    auto* sense = engine::GameObject::Create("Sensor", go->transform())->AddComponent<Sense>();
    sense->checkRadius = 20;
    // Bit 27 is the ball's layer alone, so the bot on layer 26 does not sense itself. The radius
    // of 20 covers the 6 units to the ball.
    sense->CheckLayers = 1 << 27;
    bot->BallSensor = sense;
  });
  sim.Frames(2);
  bot->SetMoveGate(true);
  sim.Frames(3);
  // It turned to the ball straight up (its right along +y).
  EXPECT_NEAR(bot->transform()->right().y, 1, 0.001f);
  sim.Seconds(3);
  // It goes no further up than its rectangle's top.
  EXPECT_NEAR(bot->transform()->position().y, 2, 0.05f);
  EXPECT_NEAR(bot->targetPosition.y, 2, 0.001f);
}

}  // namespace
