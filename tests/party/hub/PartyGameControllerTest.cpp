/*
 * Runs two minimal party games through their matches and checks the seating, clock, ending and
 * scoring of the controller they share. One game ends by its clock or when a case sets a flag, the
 * other when a single player is left. Preferences stored before the scene loads decide the humans,
 * the bots and whether the match belongs to a tournament. The first frame seats the players and
 * their gates open 1.2 s later. A case then sets scores or removes players, steps past the end,
 * and reads the stored points, the shown objects and the active scene.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/Sim.h"
#include "party/hub/MenuController.h"
#include "party/hub/PartyGameController.h"
#include "services/Service.h"

using engine::Prefs;

namespace {

// Records the last gate state the controller set, so a case can tell whether a player may move
// without any movement code.
class Gate : public engine::Behaviour, public PartyMovable {
 public:
  bool open = false;
  void SetMoveGate(bool o) override { open = o; }
};

// Has a 60 s clock, but a case can end the match early by setting delivered, which the controller
// learns through OwnEnd in the next frame. MenuMapPage is the page the menu reopens when this game
// is left.
class ClockGame : public PartyGameController {
 public:
  ClockGame() {
    MatchLength = 60;
    MenuMapPage = 3;
  }
  bool delivered = false;

 protected:
  bool OwnEnd() const override { return delivered; }
};

class LastStandingGame : public PartyGameController {
 public:
  LastStandingGame() { endRule = EndRule::LastStanding; }
};

// A party scene: the controller on the main camera, four seats with bots for seats 1-3, a
// clock text and the end panel's objects.
template <class Controller>
class ControllerFixture : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<Controller> game;
  std::array<engine::Ref<engine::GameObject>, 4> humans;
  std::array<engine::Ref<engine::GameObject>, 3> bots;
  engine::Ref<engine::Text> clock;

  // A cups value of 0 means a single match and 1 a tournament game; other values get neither
  // ending. The preferences are stored before the scene is built, so they are in place when the
  // controller first runs.
  void Load(int players, int needBot, int cups) {
    Prefs::SetInt("PlayerNumers", players);
    Prefs::SetInt("NeedBot", needBot);
    Prefs::SetInt("IsCups", cups);
    sim.rt().RegisterScene("TournamentScene", [] {});
    sim.rt().RegisterScene("menu", [] {});
    sim.LoadScene("Board", [this] {
      auto* camera = engine::GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<engine::Camera>();
      camera->AddComponent<Service>();
      camera->AddComponent<engine::AudioSource>();
      game = camera->AddComponent<Controller>();
      for (int seat = 0; seat < 4; ++seat) {
        humans[seat] = Seat(PartyRules::kPlayerNames[seat]);
        game->Player[seat] = humans[seat];
        // Seat 0 has no bot, so bots are indexed by seat - 1: bots[1] belongs to seat 2. The human
        // and the bot of one seat share a name.
        if (seat > 0) {
          bots[seat - 1] = Seat(PartyRules::kPlayerNames[seat]);
          game->AiPlayer[seat - 1] = bots[seat - 1];
        }
      }
      clock = engine::GameObject::Create("Clock")->AddComponent<engine::Text>();
      game->TimerText.push_back(clock);
      for (auto* name : {"Panel", "Buttons", "Tie"}) {
        auto* go = engine::GameObject::Create(name);
        // Hidden at first, so finding one shown later means the controller showed it.
        go->SetActive(false);
        (std::string(name) == "Panel" ? game->GameOverPanel
                                      : std::string(name) == "Buttons" ? game->GameOverButtons : game->GameOverTie) = go;
      }
      for (int seat = 0; seat < 4; ++seat) {
        auto* banner = engine::GameObject::Create("Win" + std::to_string(seat));
        banner->SetActive(false);
        game->WinObject[seat] = banner;
      }
      game->TimerSound = std::make_shared<engine::AudioClip>(engine::AudioClip{"Timer", 1});
    });
    // Calls made while the scene was loading are dropped, so the ad counts cover the match alone.
    sim.host().ClearCalls();
  }

  static engine::GameObject* Seat(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->tag = "Player";
    go->AddComponent<Gate>();
    go->SetActive(false);
    return go;
  }
  // Gives false for a destroyed object too, whereas Open needs the object to exist.
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Open(const engine::Ref<engine::GameObject>& go) { return go->GetComponent<Gate>()->open; }
};

using ClockGameTest = ControllerFixture<ClockGame>;
using LastStandingTest = ControllerFixture<LastStandingGame>;

TEST_F(ClockGameTest, FirstFrameSeatsTheHumansAndTheBotsOfTheEmptySeats) {
  Load(2, 1, 0);
  sim.Frames(1);
  EXPECT_TRUE(Active(humans[0]) && Active(humans[1]));
  // bots[0] belongs to seat 1, which the second human holds, so it stays off. bots[1] and bots[2]
  // fill seats 2 and 3, which makes four players.
  EXPECT_FALSE(Active(humans[2]) || Active(humans[3]) || Active(bots[0]));
  EXPECT_TRUE(Active(bots[1]) && Active(bots[2]));
  EXPECT_EQ(game->ActivePlayers.size(), 4u);
  EXPECT_FALSE(Open(humans[0]));
  sim.Seconds(1.2);
  EXPECT_TRUE(game->IsStart);
  EXPECT_TRUE(Open(humans[0]) && Open(bots[2]));
}

TEST_F(ClockGameTest, TheClockCountsGameTimeAndWarnsOnceInTheLastTwoSeconds) {
  Load(1, 0, 0);
  sim.Frames(1);
  sim.RunTo(74);  // StartGame 1.2 s after the first frame
  EXPECT_EQ(clock->text, "01 : 00");
  sim.Seconds(10);
  EXPECT_NEAR(game->time, 50.0f, 0.02f);
  EXPECT_EQ(clock->text, "00 : 50");
  // After 10 + 47.5 s the clock has 2.5 s left, too early for the warning. One second more leaves
  // 1.5 s and it has sounded; the last 2 s end the match without a second one.
  sim.Seconds(47.5);
  EXPECT_TRUE(engine::AudioJournal::Of("Timer").empty());
  sim.Seconds(1);
  EXPECT_EQ(engine::AudioJournal::Of("Timer").size(), 1u);
  sim.Seconds(2);
  EXPECT_EQ(engine::AudioJournal::Of("Timer").size(), 1u);
  EXPECT_TRUE(game->IsGameOver);
  EXPECT_EQ(clock->text, "00 : 00");
  // The time read here is that of the warning: the match starts at about 1.22 s and the warning
  // comes 60 - 2 = 58 s later, near 59.22 s.
  float endedAt = engine::AudioJournal::Of("Timer")[0].time;
  EXPECT_NEAR(endedAt, 1.22f + 58.0f, 0.04f);
}

TEST_F(ClockGameTest, TheClockKeepsGameTimeAtOtherFrameRates) {
  // At 120 frames a second, a clock that took a fixed 1/60 s per frame would lose 20 s in the 10 s
  // measured below.
  sim.rt().SetFrameRate(120);
  Load(1, 0, 0);
  sim.Frames(1);
  sim.Seconds(1.25);
  // A difference is measured, so the exact frame on which the match started does not matter.
  float start = game->time;
  sim.Seconds(10);
  EXPECT_NEAR(start - game->time, 10.0f, 0.02f);
}

TEST_F(ClockGameTest, ATournamentGameWritesItsPointsAndLoadsTheResultsThreeSecondsLater) {
  Load(4, 0, 1);
  sim.Frames(1);
  sim.Seconds(1.3);
  // The scores rank the seats: 6, 4, 2 and 0 become 3, 2, 1 and 0 points.
  game->ColorCount = {6, 4, 2, 0};
  game->delivered = true;
  sim.Frames(1);
  EXPECT_TRUE(game->IsGameOver);
  EXPECT_EQ(Prefs::GetInt("RedNewCount", -1), 3);
  EXPECT_EQ(Prefs::GetInt("BlueNewCount", -1), 2);
  EXPECT_EQ(Prefs::GetInt("GreenNewCount", -1), 1);
  // The default of -1 shows that the last seat's 0 was really written.
  EXPECT_EQ(Prefs::GetInt("YellowNewCount", -1), 0);
  EXPECT_TRUE(Active(game->WinObject[0]));
  EXPECT_FALSE(Active(game->WinObject[1]));
  EXPECT_TRUE(Active(game->GameOverPanel));
  EXPECT_FALSE(Open(humans[0]));
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  // At 2.9 s after the end the board is still up, and at 3.1 s the results scene has replaced it.
  sim.Seconds(2.9);
  EXPECT_EQ(sim.rt().activeSceneName(), "Board");
  sim.Seconds(0.2);
  EXPECT_EQ(sim.rt().activeSceneName(), "TournamentScene");
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
}

TEST_F(ClockGameTest, ASingleMatchShowsItsButtonsAndWritesOnlyATiesZeros) {
  Load(2, 0, 0);
  sim.Frames(1);
  sim.Seconds(1.3);
  // Blue wins clearly outside a tournament, so no points are stored, and the buttons are up about
  // 2 s after the end.
  game->ColorCount = {1, 2, 0, 0};
  game->delivered = true;
  sim.Frames(1);
  EXPECT_FALSE(Prefs::HasKey("BlueNewCount"));
  sim.Seconds(2.05);
  EXPECT_TRUE(Active(game->GameOverButtons));
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);

  Load(2, 0, 0);
  sim.Frames(1);
  sim.Seconds(1.3);
  // The scores of the new match were never touched, so all seats are equal at 0. That counts as a
  // tie, and zeros are stored even outside a tournament.
  game->delivered = true;
  sim.Frames(1);
  EXPECT_TRUE(Active(game->GameOverTie));
  for (const char* key : PartyRules::kPointKeys) EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
}

TEST_F(ClockGameTest, AnUnexpectedCupsValueSchedulesNeitherEndStep) {
  Load(2, 0, 2);
  sim.Frames(1);
  sim.Seconds(1.3);
  game->delivered = true;
  // Four seconds is longer than both the 2 s wait for the buttons and the 3 s wait for the results
  // scene, so neither is merely late.
  sim.Seconds(4);
  EXPECT_FALSE(Active(game->GameOverButtons));
  EXPECT_EQ(sim.rt().activeSceneName(), "Board");
}

TEST_F(ClockGameTest, TheMenuButtonReopensTheGamesMapPage) {
  Load(1, 0, 0);
  sim.Frames(1);
  MenuController::isOpenMap = 0;
  game->MainMenuButton();
  sim.Frames(1);
  EXPECT_EQ(MenuController::isOpenMap, 3);
  EXPECT_EQ(sim.rt().activeSceneName(), "menu");
  // Cleared because the static would otherwise carry page 3 into a later test.
  MenuController::isOpenMap = 0;
}

TEST_F(LastStandingTest, TheLastOneStandingWinsAndTheFallenScoreByTheirOrder) {
  // One human meets three bots even with NeedBot at 0, so the match is over only when the third of
  // them has gone.
  Load(1, 0, 1);
  sim.Frames(1);
  sim.Seconds(1.3);
  for (int seat : {1, 2, 3}) {
    // AddName records the order of falling, so it is called before the object is destroyed. Blue
    // falls first for 0 points, then green for 1 and yellow for 2; red is left standing and gets
    // 3.
    game->AddName(PartyRules::kPlayerNames[seat]);
    engine::Destroy(bots[seat - 1].get());
    sim.Frames(2);  // gone at the end of the frame, counted on the next
    EXPECT_EQ(game->IsGameOver, seat == 3);
  }
  sim.Frames(1);
  EXPECT_EQ(Prefs::GetInt("RedNewCount"), 3);
  EXPECT_EQ(Prefs::GetInt("BlueNewCount", -1), 0);
  EXPECT_EQ(Prefs::GetInt("GreenNewCount"), 1);
  EXPECT_EQ(Prefs::GetInt("YellowNewCount"), 2);
  EXPECT_TRUE(Active(game->WinObject[0]));
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
}

}  // namespace
