/*
 * Checks the map screen from its parts up to the whole. The first tests call the static rules
 * without entering the screen: canvas placement by screen size, the choice of open maps by day,
 * and the battle scene of each map. The rest enter the real scene after a new game, click canvas
 * and sprite buttons by path, and watch the shared game state, the save, the sound and the scene
 * that loads next. Scene changes come after a fade, so those tests wait for a stated time after
 * the click.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "arena/core/FadeAnimationScript.h"
#include "arena/menus/MapCanvasLayout.h"
#include "arena/menus/MapUI.h"
#include "arena/menus/MapUIPanel.h"
#include "arena/menus/OptionsMenuUI.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/MenuMusicScript.h"
#include "tests/arena/menus/FrontFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using front_test::FrontTest;

// The canvas targets as transforms at known places: the text groups at x 0, the rest at origin.
struct LayoutCase {
  int width, height;
  Vector3 textScale;
  // The text groups start at x 0, so these are the sums of all the moves a screen size receives.
  float dayX, cashX;
  Vector3 buttonScale;
  // Expected local x and y; z is expected to be 0.
  Vector2 btn0, btn3, shop;
  bool shopShown;
  Vector3 gamesScale, videoScale;
};

// A screen size can match several tests. Scales and button places are set, so the last match
// stands, while the text groups are moved, so each match adds. At 1440 x 720 two moves of 100 put
// the day group at -200 and the cash group at 200.
TEST(MapCanvasLayout, EachScreenSizeGetsItsTestsInOrderWithLaterValuesStandingAndMovesAddingUp) {
  const Vector3 one(1, 1, 1);
  const Vector3 s07(0.7f, 0.7f, 0.7f), b08(0.8f, 0.7f, 0.7f), s04(0.4f, 0.4f, 0.4f);
  const std::vector<LayoutCase> cases = {
      // Test 6 after test 3: its buttons and 0.4, with the text groups moved twice.
      {1440, 720, s07, -200, 200, b08, {-312, 173}, {361, 127}, {377, -177}, true, s04, s04},
      {1280, 720, s07, -100, 100, s07, {-281, 173}, {318.5f, 127}, {330, -177}, true, s07, s07},
      {1500, 1000, s07, -200, 200, b08, {-312, 173}, {361, 127}, {377, -177}, true, s04, s04},
      {1550, 900, s07, -100, 100, b08, {-332, 173}, {381, 127}, {392, -177}, true, s07, s07},
      {1600, 720, s07, -200, 200, b08, {-353, 173}, {398, 127}, {413, -177}, true, s07, s07},
      {1520, 720, s07, -200, 200, b08, {-332, 173}, {381, 127}, {392, -177}, true, s07, s07},
      {960, 540, Vector3(0.5f, 0.5f, 0.5f), -100, 150, Vector3(0.5f, 0.5f, 0.5f), {-210, 129}, {242, 95},
       {250, -136}, false, Vector3(0.5f, 0.5f, 0.5f), Vector3(0.5f, 0.5f, 0.5f)},
      {800, 480, Vector3(0.45f, 0.45f, 0.45f), -125, 175, Vector3(0.45f, 0.45f, 0.45f), {-172, 118}, {203, 84},
       {212, -120}, false, Vector3(0.45f, 0.45f, 0.45f), Vector3(0.45f, 0.45f, 0.45f)},
      {2280, 1080, one, 0, 0, Vector3(1.2f, 1, 1), {-507, 254}, {568, 186}, {586, -273}, true, one, one},
      {2336, 1080, one, -100, 100, Vector3(1.2f, 1, 1), {-516, 253}, {589, 179}, {600, -271}, true, one, one},
      {3120, 1440, Vector3(1.6f, 1.4f, 1), 150, -150, Vector3(1.6f, 1.4f, 1), {-692, 329}, {781, 242}, {796, -348},
       true, Vector3(1.4f, 1.4f, 1.4f), Vector3(1.4f, 1.4f, 1)},
      // No test: the scene's placement stands.
      {1920, 1080, one, 0, 0, one, {0, 0}, {0, 0}, {0, 0}, true, one, one},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // Each row gets its own engine and fresh transforms; reused ones would carry the moves of the
    // row before.
    engine::testing::Sim sim;
    MapCanvasTargets t;
    std::vector<engine::GameObject*> all;
    sim.Author([&] {
      auto make = [&] {
        all.push_back(engine::GameObject::Create("T"));
        return all.back()->transform();
      };
      // Every target is filled in, including those whose values are not compared below.
      t.dayGroup = make();
      t.cashGroup = make();
      for (auto& b : t.btns) b = make();
      t.shopBtn = make();
      t.returnBtn = make();
      t.gamesGroup = make();
      t.videoBtn = make();
    });
    MapCanvasLayout::Apply(c.width, c.height, t);
    EXPECT_EQ(t.dayGroup->localScale(), c.textScale);
    EXPECT_EQ(t.cashGroup->localScale(), c.textScale);
    EXPECT_EQ(t.dayGroup->localPosition().x, c.dayX);
    EXPECT_EQ(t.cashGroup->localPosition().x, c.cashX);
    EXPECT_EQ(t.btns[0]->localScale(), c.buttonScale);
    EXPECT_EQ(t.returnBtn->localScale(), c.buttonScale);
    // The first and last of the map buttons stand for the row of four.
    EXPECT_EQ(t.btns[0]->localPosition(), Vector3(c.btn0.x, c.btn0.y, 0));
    EXPECT_EQ(t.btns[3]->localPosition(), Vector3(c.btn3.x, c.btn3.y, 0));
    EXPECT_EQ(t.shopBtn->localPosition(), Vector3(c.shop.x, c.shop.y, 0));
    // The shop button is hidden on the 960 x 540 and 800 x 480 rows and stays active on the
    // others.
    EXPECT_EQ(t.shopBtn->gameObject()->activeSelf(), c.shopShown);
    EXPECT_EQ(t.gamesGroup->localScale(), c.gamesScale);
    EXPECT_EQ(t.videoBtn->localScale(), c.videoScale);
  }
}

TEST(MapOpenMaps, DayOneOpensOnlyTheFactoryAndDrawsNoRandomNumber) {
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    // The first number the seed gives. After reseeding and deciding the maps, the next draw must
    // be this same number; had the decision used up a draw, the sequence would have moved on.
    int before = engine::Random::RangeI(0, 1000000);
    engine::Random::InitState(seed);
    // The result has four places: map 0 open, then -1 for each closed place.
    EXPECT_EQ(MapUIPanel::DecideOpenMaps(1), (std::vector<int>{0, -1, -1, -1}));
    EXPECT_EQ(engine::Random::RangeI(0, 1000000), before);
  }
}

TEST(MapOpenMaps, LaterDaysOpenOneOrTwoDistinctMapsEachCaseHalfTheTimeAndOfferEveryMap) {
  std::map<size_t, int> byCount;
  std::map<int, int> offered;
  const int runs = 4000;
  for (int seed = 1; seed <= runs; ++seed) {
    engine::Random::InitState(seed);
    // The day runs from 2 (seed 7: 2 + 0) to 8 (seed 6: 2 + 6), so day 1 with its fixed answer
    // does not come up.
    std::vector<int> maps = MapUIPanel::DecideOpenMaps(2 + seed % 7);
    std::vector<int> open;
    for (int m : maps)
      if (m != -1) open.push_back(m);
    // The open maps lead, the closed ones follow.
    for (size_t i = 0; i < maps.size(); ++i) EXPECT_EQ(maps[i] != -1, i < open.size());
    // A set drops duplicates, so equal sizes mean that no map was opened twice.
    EXPECT_EQ(std::set<int>(open.begin(), open.end()).size(), open.size());
    ++byCount[open.size()];
    for (int m : open) ++offered[m];
  }
  // Checked before the lookups below, because operator[] on a map would add a missing count and
  // change the size.
  EXPECT_EQ(byCount.size(), 2u);
  // 4,000 / 2 = 2,000 runs are expected for each count, give or take 4,000 / 20 = 200. The seeds
  // are fixed, so the counts do not vary from one test run to the next.
  EXPECT_NEAR(byCount[1], runs / 2, runs / 20);
  EXPECT_NEAR(byCount[2], runs / 2, runs / 20);
  // Half the runs open one map of four (1/2 x 1/4 = 1/8) and half open two (1/2 x 2/4 = 1/4), so a
  // given map is open in 3/8 of them: 1,500 of 4,000, within 200.
  for (int m = 0; m < 4; ++m) EXPECT_NEAR(offered[m], runs * 3 / 8, runs / 20) << m;
}

// The second argument tells whether it is a first game; it changes the scene of map 0 and leaves
// the other three alone.
TEST(MapBattleScenes, EachMapLeadsToItsBattleAndTheFactoryToTheTutorialOfAFirstGame) {
  EXPECT_STREQ(MapUIPanel::BattleScene(0, true), "Dunmarsh_Tutorial");
  EXPECT_STREQ(MapUIPanel::BattleScene(0, false), "Dunmarsh_Arena");
  for (bool first : {true, false}) {
    EXPECT_STREQ(MapUIPanel::BattleScene(1, first), "Dunmarsh_Hospital");
    EXPECT_STREQ(MapUIPanel::BattleScene(2, first), "Dunmarsh_ParkingLot");
    EXPECT_STREQ(MapUIPanel::BattleScene(3, first), "Dunmarsh_Village");
  }
}

class MapScreenTest : public FrontTest {
 protected:
  // A new game as the start screen leaves it, then the map screen, built one frame after its
  // start.
  void EnterMap(int day = 1) {
    Enter("StartMenuUI");
    State().ClearState();
    State().InitWeapons();
    // The day is set before the map scene is entered, so that the page is built for it.
    State().SetLevelNum(day);
    Enter("MapUI", 3);
  }
  MapUI* Map() { return MapUI::GetInstance(); }
  engine::GameObject* Find(const char* path) { return engine::GameObject::Find(path); }
  // Valid while the map scene is current, since the text is read from its canvas.
  std::string CashText() { return Find("Canvas/Cash/Cash_txt")->GetComponent<engine::Text>()->text; }
  // Tells whether the sound is playing at this moment; one that has already ended reads as false.
  bool Played(const char* sound) {
    return Find((std::string("MapUI/Audio/") + sound).c_str())->GetComponent<engine::AudioSource>()->isPlaying();
  }
};

TEST_F(MapScreenTest, OnDayOneOnlyTheFactoryIsOfferedAndTheTextsShowDayAndCash) {
  EnterMap();
  ASSERT_NE(Map()->GetMapUI(), nullptr);
  const char* maps[] = {"Factory", "Hospital", "Parking", "Village"};
  for (int k = 0; k < 4; ++k) {
    std::string name = std::string("Canvas/Maps/") + maps[k];
    EXPECT_EQ(Find(name.c_str())->activeSelf(), k == 0) << name;
    // The picture is a sibling object named after the button, such as FactoryImg beside Factory,
    // and is switched with it.
    EXPECT_EQ(Find((name + "Img").c_str())->activeSelf(), k == 0) << name;
    // The zombie animations are indexed in the same order as the maps, so k picks the matching
    // one.
    EXPECT_EQ(Map()->GetMapUI()->ZombieAnimation(k).Visible(), k == 0) << name;
  }
  EXPECT_EQ(Find("Canvas/Day/Day_txt")->GetComponent<engine::Text>()->text, "第 1 天");
  EXPECT_EQ(CashText(), "$ " + std::to_string(State().GetCash()));
  EXPECT_EQ(Map()->GetMapUI()->DaysPanel().Text().GetText(), "DAY 1");
}

TEST_F(MapScreenTest, TheCanvasFollowsCashAndTheVideoFlagFromTheNextFrame) {
  EnterMap();
  // The cash changes after the page was built, so the text can match only if it is refreshed from
  // the state.
  State().AddCash(777);
  GlobalValue::SetVideoAppear(1);
  sim->Frames(1);
  EXPECT_EQ(CashText(), "$ " + std::to_string(State().GetCash()));
  EXPECT_TRUE(Find("Canvas/BG/VideoBtn")->activeSelf());
  GlobalValue::SetVideoAppear(0);
  sim->Frames(1);
  EXPECT_FALSE(Find("Canvas/BG/VideoBtn")->activeSelf());
}

TEST_F(MapScreenTest, AMapChoiceSavesStopsTheMenuMusicAndLoadsItsBattleHalfASecondLater) {
  EnterMap();
  ASSERT_FALSE(SaveExists());
  ASSERT_NE(Find("Music"), nullptr);
  Click("Canvas/Maps/Factory");
  EXPECT_TRUE(SaveExists());
  EXPECT_EQ(Find("Music"), nullptr);
  // The timer's name is the index of the chosen map. On a first game map 0 leads to the tutorial,
  // which is the scene expected below.
  EXPECT_EQ(Map()->GetMapUI()->FadeTimer().Name(), "0");
  // Earlier calls are dropped so that the first one recorded is the one made as the battle loads.
  sim->host().ClearCalls();
  // The fade takes half a second; the extra tenth leaves room for whole frames.
  EXPECT_TRUE(SceneChangesWithin(0.6));
  EXPECT_EQ(Scene(), "Dunmarsh_Tutorial");
  // The host hears of the battle as it loads.
  ASSERT_FALSE(sim->host().Calls().empty());
  EXPECT_EQ(sim->host().Calls().front().method, "get_UI_Type");
}

TEST_F(MapScreenTest, AfterACanvasChoiceTheSpriteButtonsDoNothingUntilThePageIsShownAgain) {
  EnterMap();
  Click("Canvas/Maps/Factory");
  // The sprite button is clicked while the fade to the battle runs. The options stay closed and
  // the timer keeps the name of the map chosen first.
  Click("MapUI/MapPanel/OptionsButton");
  EXPECT_FALSE(Map()->GetOptionsMenuUI()->Visible());
  EXPECT_EQ(Map()->GetMapUI()->FadeTimer().Name(), "0");
}

TEST_F(MapScreenTest, TheShopSavesAndLoadsTheHubAndTheReturnFollowsTheUIType) {
  EnterMap();
  Click("Canvas/ShopBtn");
  EXPECT_TRUE(SaveExists());
  EXPECT_TRUE(SceneChangesWithin(0.6));
  EXPECT_EQ(Scene(), "ArenaMenuUI");

  // Type 0 hides the games button and sends the return to StartMenuUI1. It is set before the
  // screen is entered again.
  GlobalValue::SetUITpyeAppear(0);
  EnterMap();
  EXPECT_FALSE(Find("Canvas/Games/GamesBtn")->activeSelf());
  Click("MapUI/MapPanel/ReturnButton");
  // Nothing within 0.9 s and a change within the next 0.2 s place the load between 0.9 and 1.1 s
  // after the click.
  EXPECT_FALSE(SceneChangesWithin(0.9));
  EXPECT_TRUE(SceneChangesWithin(0.2));
  EXPECT_EQ(Scene(), "StartMenuUI1");
}

TEST_F(MapScreenTest, SoundOffSilencesEverythingAndSoundOnComesBackWithAClick) {
  EnterMap();
  sim->Seconds(1);  // a named sound plays only once its clip's length has passed
  Click("MapUI/MapPanel/OptionsButton");
  OptionsMenuUI* options = Map()->GetOptionsMenuUI();
  ASSERT_TRUE(options->Visible());
  EXPECT_FALSE(Map()->GetMapUI()->Visible());
  // The pressed button marks the current setting, so On is pressed while the sound is on.
  EXPECT_EQ(options->MusicButtonOn().GetState(), UIButtonBase::Pressed);

  Click("MapUI/OptionsPanel/Off");
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_FALSE(State().GetMusicOn());
  // Choosing one button must release the other, or both would show as the current setting.
  EXPECT_EQ(options->MusicButtonOn().GetState(), UIButtonBase::Normal);
  // Switching off plays no click; switching on does, which is why Played is asked again below.
  EXPECT_FALSE(Played("Button"));

  Click("MapUI/OptionsPanel/On");
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_TRUE(State().GetMusicOn());
  EXPECT_EQ(options->MusicButtonOff().GetState(), UIButtonBase::Normal);
  EXPECT_TRUE(Played("Button"));

  // Back on the map page its sprite buttons work again.
  Click("MapUI/OptionsPanel/ReturnButton");
  EXPECT_FALSE(options->Visible());
  EXPECT_TRUE(Map()->GetMapUI()->Visible());
  // The page's pressed mark is cleared on its return. Left set by the options click, it would keep
  // the sprite buttons dead, as after a canvas choice.
  EXPECT_FALSE(Map()->GetMapUI()->ButtonPressed());
}

TEST_F(MapScreenTest, TheSwitchShowsTheSoundFlagOfWhenTheScreenWasEntered) {
  Enter("StartMenuUI");
  // The flag is changed before the map scene is entered, because the switch takes its look from
  // the flag at that time.
  State().SetMusicOn(false);
  Enter("MapUI", 3);
  EXPECT_EQ(Map()->GetOptionsMenuUI()->MusicButtonOff().GetState(), UIButtonBase::Pressed);
  EXPECT_EQ(Map()->GetOptionsMenuUI()->MusicButtonOn().GetState(), UIButtonBase::Normal);
}

TEST_F(MapScreenTest, TheCreditsCloseOverTheOptionsWhichStayOpen) {
  EnterMap();
  Click("MapUI/MapPanel/OptionsButton");
  Click("MapUI/OptionsPanel/Credits");
  CreditsMenuUI& credits = Map()->GetOptionsMenuUI()->CreditsPanel();
  EXPECT_TRUE(credits.Visible());
  // The credits' return lies where the options' return lies; the top-most takes the tap.
  Click("MapUI/OptionsPanel/CreditsPanel/ReturnButton");
  // One tap closes the credits alone; had it reached the button beneath as well, the options would
  // have closed too.
  EXPECT_FALSE(credits.Visible());
  EXPECT_TRUE(Map()->GetOptionsMenuUI()->Visible());
}

TEST_F(MapScreenTest, ThePartyGamesButtonSilencesTheMusicAndOpensTheIntro) {
  EnterMap();
  Click("Canvas/Games/GamesBtn");
  // Unlike a map choice, which removes the music object, this way out leaves it in place with its
  // source disabled.
  auto* music = engine::GameObject::FindObjectOfType<MenuMusicScript>();
  ASSERT_NE(music, nullptr);
  EXPECT_FALSE(music->GetComponent<engine::AudioSource>()->enabled());
  EXPECT_EQ(Scene(), "Intro");
}

}  // namespace
