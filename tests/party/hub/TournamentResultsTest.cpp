/*
 * Runs the tournament results screens in a simulated engine and checks what they show, store and
 * open next. A test writes the preferences that the games before would have left, builds the
 * screen through the fixture's Load, advances simulated time and reads the screen's fields, the
 * sound journal, the preferences and the active scene. The preferences have to be in place before
 * Load, because the screen takes its totals and level count from them at the start. Many waits end
 * just before and just after an event, so changing the screen's timing means changing these
 * numbers too.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Sim.h"
#include "party/hub/TournamentScript.h"
#include "party/hub/TournamentScriptVS.h"

using engine::Prefs;

namespace {

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, 0.5f});
}

// A results screen with its four figures, covers, stars, totals and the menu button.
class ResultsTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<TournamentResults> screen;

  void SetUp() override {
    // The scenes have empty bodies: the tests only ask which one is active after the screen has
    // finished.
    for (const char* scene : {"Ghost", "Sumo", "BoxGame", "menu"}) sim.rt().RegisterScene(scene, [] {});
  }

  // Screen is one of the two results scripts; both are held as TournamentResults, so the tests
  // read the same fields for either. A second call within a test replaces the scene and points
  // screen at the new script.
  template <class Screen>
  void Load() {
    sim.LoadScene("TournamentScene", [this] {
      auto* go = engine::GameObject::Create("Tournament");
      go->AddComponent<engine::AudioSource>();
      auto* s = go->AddComponent<Screen>();
      s->CountPlusSound = Clip("CountPlus");
      s->LuserSound = Clip("Luser");
      s->WinnerSound = Clip("Winner");
      s->TextPrefab = engine::Runtime::Current().BuildTemplate(
          [] { engine::GameObject::Create("Plus")->AddComponent<engine::Text>(); });
      for (int i = 0; i < 4; ++i) {
        auto* figure = engine::GameObject::Create("Figure" + std::to_string(i));
        auto* anim = figure->AddComponent<engine::Animation>();
        for (const char* clip : {"WinDance1", "WinDance2", "WinDance3", "WinDance4", "WinDance5", "SadAnimation1",
                                 "SadAnimation2", "SadAnimation3", "Winner"})
          anim->AddClip(std::make_shared<engine::AnimationClip>(engine::AnimationClip{clip, 100, {}, 60, {}, true}), clip);
        s->Anim[i] = anim;
        s->BlackLight[i] = engine::GameObject::Create("Cover");
        // The marks start hidden, so one found active later was switched on by the screen.
        for (auto* list : {&s->PlusObj, &s->Stars, &s->Confetti}) (*list)[i] = Hidden("Mark");
        s->CountText[i] = engine::GameObject::Create("Count")->AddComponent<engine::Text>();
      }
      s->ButtonMenu = Hidden("Menu");
      screen = s;
    });
  }
  static engine::GameObject* Hidden(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    return go;
  }
  // Writes one game's points in seat order red, blue, green, yellow. {3, 0, 2, 1} ends up as
  // RedPlayerCount 3 and GreenPlayerCount 2.
  static void Points(std::array<int, 4> points) {
    for (int c = 0; c < 4; ++c) Prefs::SetInt(PartyRules::kPointKeys[c], points[c]);
  }
  // A colour's step plays one of two sounds, CountPlus or Luser, so the times of both together
  // give one entry per step, in the order the steps came.
  std::vector<float> StepTimes() const {
    std::vector<float> times;
    for (const auto& play : engine::AudioJournal::Entries())
      if (play.clip == "CountPlus" || play.clip == "Luser") times.push_back(play.time);
    return times;
  }
  bool Covered(int i) const { return screen->BlackLight[i]->activeSelf(); }
  bool Crowned(int i) const { return screen->Confetti[i]->activeSelf(); }
};

TEST_F(ResultsTest, TheFirstScreenAddsEveryColourAtItsStepAndLoadsTheSecondGame) {
  Prefs::SetInt("PlayerNumers", 1);
  Prefs::SetString("Level2name", "Sumo");
  Points({3, 0, 2, 1});
  Load<TournamentScript>();
  EXPECT_EQ(screen->TournamentLevelCount, 1);
  EXPECT_EQ(screen->CountText[0]->text, "0");
  // Four steps start at 0.2, 2.2, 4.2 and 6.2 seconds. At 8.6 all are done but the screen is still
  // up; by 8.75 it has moved on.
  sim.Seconds(8.6);
  std::vector<float> steps = StepTimes();
  ASSERT_EQ(steps.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(steps[i], 0.2f + 2.0f * i, 0.02f) << i;
  EXPECT_EQ(screen->ColorCount, (std::array<int, 4>{3, 0, 2, 1}));
  EXPECT_EQ(screen->CountText[0]->text, "3");
  EXPECT_TRUE(screen->Stars[0]->activeSelf());
  EXPECT_FALSE(screen->Stars[1]->activeSelf());
  EXPECT_TRUE(screen->Anim[1]->IsPlaying("SadAnimation1") || screen->Anim[1]->IsPlaying("SadAnimation2") ||
              screen->Anim[1]->IsPlaying("SadAnimation3"));
  EXPECT_TRUE(engine::GameObject::Find("Plus(Clone)"));
  EXPECT_EQ(engine::GameObject::Find("Plus(Clone)")->GetComponent<engine::Text>()->text, "+3");
  // The point keys are gone once added, which keeps a later game that writes none from being
  // credited with these again.
  for (const char* key : PartyRules::kPointKeys) EXPECT_FALSE(Prefs::HasKey(key)) << key;
  EXPECT_EQ(sim.rt().activeSceneName(), "TournamentScene");
  sim.Seconds(0.15);
  EXPECT_EQ(sim.rt().activeSceneName(), "Sumo");
  EXPECT_EQ(Prefs::GetInt("TournamentLevelCount"), 1);
  EXPECT_EQ(Prefs::GetInt("RedPlayerCount"), 3);
  EXPECT_EQ(Prefs::GetInt("GreenPlayerCount"), 2);
}

TEST_F(ResultsTest, TwoPlayersWithoutBotsSeeOnlyTheirColours) {
  Prefs::SetInt("PlayerNumers", 2);
  Prefs::SetString("Level2name", "Sumo");
  // Green and yellow have points although they don't play, to show that these are left out of the
  // totals.
  Points({0, 3, 2, 2});
  Load<TournamentScript>();
  // Two steps instead of four shorten the screen by 4 seconds, so the change falls between 4.6 and
  // 4.75.
  sim.Seconds(4.6);
  EXPECT_EQ(StepTimes().size(), 2u);
  EXPECT_TRUE(Covered(2) && Covered(3));
  EXPECT_FALSE(Covered(0) || Covered(1));
  sim.Seconds(0.15);
  EXPECT_EQ(sim.rt().activeSceneName(), "Sumo");
  // The default of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(Prefs::GetInt("GreenPlayerCount", -1), 0);
}

TEST_F(ResultsTest, AGameThatWritesNoPointsAddsNoneAgain) {
  Prefs::SetInt("PlayerNumers", 4);
  Prefs::SetString("Level2name", "Sumo");
  Prefs::SetString("Level3name", "Ghost");
  // The first screen stores red's total of 3. If the points stayed behind, the second screen would
  // make it 6.
  Points({3, 0, 0, 0});
  Load<TournamentScript>();
  sim.Seconds(9);
  ASSERT_EQ(sim.rt().activeSceneName(), "Sumo");
  Load<TournamentScript>();  // the second game wrote nothing
  sim.Seconds(9);
  EXPECT_EQ(Prefs::GetInt("RedPlayerCount"), 3);
}

TEST_F(ResultsTest, TheLastGameCrownsEveryColourWithTheTopTotal) {
  Prefs::SetInt("PlayerNumers", 4);
  // Two games are already counted, so this is the third and last. The totals become red 5 + 3 = 8,
  // blue 8 + 0 = 8, green 0 and yellow 6 + 2 = 8: three winners share the crown.
  Prefs::SetInt("TournamentLevelCount", 2);
  Prefs::SetInt("RedPlayerCount", 5);
  Prefs::SetInt("BluePlayerCount", 8);
  Prefs::SetInt("YellowPlayerCount", 6);
  Points({3, 0, 0, 2});
  Load<TournamentScript>();
  sim.Seconds(8.75);
  // The sound plays once, however many colours are crowned.
  EXPECT_EQ(engine::AudioJournal::Of("Winner").size(), 1u);
  EXPECT_TRUE(Crowned(0) && Crowned(1) && Crowned(3));
  EXPECT_FALSE(Crowned(2));
  EXPECT_TRUE(screen->Anim[1]->IsPlaying("Winner"));
  EXPECT_FALSE(screen->ButtonMenu->activeSelf());
  sim.Seconds(2);
  EXPECT_TRUE(screen->ButtonMenu->activeSelf());
  EXPECT_EQ(Prefs::GetInt("TournamentLevelCount"), 2);  // not stored at the crowning
  screen->MainMenuButton();
  sim.Frames(1);
  EXPECT_EQ(sim.rt().activeSceneName(), "menu");
}

TEST_F(ResultsTest, ABigTournamentGoesOnAfterTheThirdGame) {
  Prefs::SetInt("PlayerNumers", 4);
  Prefs::SetInt("IsBigTournament", 1);
  // The count goes from 2 to 3, and the next game is read from the key one higher, Level4name.
  // Without the big flag the same count would end in a crowning.
  Prefs::SetInt("TournamentLevelCount", 2);
  Prefs::SetString("Level4name", "BoxGame");
  Load<TournamentScript>();
  sim.Seconds(8.8);
  EXPECT_EQ(sim.rt().activeSceneName(), "BoxGame");
  EXPECT_EQ(Prefs::GetInt("TournamentLevelCount"), 3);
}

// The next game's name is read from the preference store: a name that is no scene, or a scene
// that is no party game (an edited "mainmenu", the menu itself), ends the tournament crowned.
TEST_F(ResultsTest, ANextGameThatIsNoPartyGameSceneEndsTheTournamentWithACrowning) {
  sim.rt().RegisterScene("mainmenu", [] {});
  for (const char* next : {"NoSuchGame", "mainmenu", "menu", "TournamentScene", ""}) {
    Prefs::SetInt("PlayerNumers", 4);
    Prefs::SetString("Level2name", next);
    // The crowning leaves TournamentLevelCount unstored, so each round starts as a first screen
    // again and reads Level2name.
    Load<TournamentScript>();
    sim.Seconds(8.8);
    EXPECT_EQ(sim.rt().activeSceneName(), "TournamentScene") << next;
    EXPECT_EQ(engine::AudioJournal::Of("Winner").size(), 1u) << next;
    sim.Seconds(2);
    EXPECT_TRUE(screen->ButtonMenu->activeSelf()) << next;
    // The journal outlives the scene; clearing it lets the next round expect exactly one Winner
    // sound again.
    engine::AudioJournal::Clear();
  }
}

TEST(TournamentGames, OnlyThePartyGamesThatLoadAResultsScreenFollowOne) {
  for (const char* game : {"Soccer", "BomberGame", "SampleScene", "RunMap2", "RunMap4", "TankMap1", "TankMap8",
                           "TankFlag3", "RaceMap1", "RaceMap6"})
    EXPECT_TRUE(PartyRules::IsTournamentGame(game)) << game;
  // Near misses show that the number is checked as well as the prefix: RunMap1 and RunMap5 lie
  // beside accepted maps, TankMap9 and RaceMap0 just outside the range, and RaceMap12 merely
  // begins like a valid name.
  for (const char* other : {"menu", "mainmenu", "MapUI", "Intro", "TournamentScene", "TankDeathmatch1", "RunMap1",
                            "RunMap5", "TankMap9", "RaceMap0", "RaceMap12", "Soccer2", ""})
    EXPECT_FALSE(PartyRules::IsTournamentGame(other)) << other;
}

TEST_F(ResultsTest, TheTeamScreenCreditsBothSlotsOfATeamAndCrownsAfterThreeGames) {
  Prefs::SetInt("TournamentLevelCount", 2);
  Prefs::SetInt("RedPlayerCount", 3);
  Prefs::SetInt("BluePlayerCount", 3);
  // Slots 1 and 2 form one team, 0 and 3 the other. Blue's 3 points raise both slots of its team
  // from 3 to 6, although only blue's total and points were written.
  Points({0, 3, 0, 0});
  Load<TournamentScriptVS>();
  EXPECT_EQ(screen->CountText[3]->text, "3");
  sim.Seconds(4.6);
  // There is one step per team, not per colour: the first at 0.2 seconds, the second at 2.2.
  ASSERT_EQ(StepTimes().size(), 2u);
  EXPECT_NEAR(StepTimes()[1], 2.2f, 0.02f);
  EXPECT_EQ(screen->CountText[1]->text, "6");
  EXPECT_EQ(screen->CountText[2]->text, "6");
  EXPECT_TRUE(screen->Stars[2]->activeSelf());
  sim.Seconds(0.15);
  EXPECT_TRUE(Crowned(1) && Crowned(2));
  EXPECT_FALSE(Crowned(0) || Crowned(3));
  // Unlike the level count, the totals are stored even when the tournament ends here.
  EXPECT_EQ(Prefs::GetInt("BluePlayerCount"), 6);
}

}  // namespace
