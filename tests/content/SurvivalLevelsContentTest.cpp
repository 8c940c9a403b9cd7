// The level modes as authored: the menu's level buttons, mode page and label from the levels
// table, and the HUD's goal text and in-game menu in a started game.
#include <gtest/gtest.h>

#include <string>

#include "content/BuildList.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Text.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/LevelManager.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// Starts each test in a freshly loaded main menu, with a new sim and the menu's static state put
// back to known values.
class SurvivalLevels : public ::testing::Test {
 protected:
  engine::testing::Sim sim;

  void SetUp() override {
    // These statics outlive a sim, so they are set before the load; otherwise the menu could start
    // with what an earlier test left.
    MainMenuManager::modeOpen = 5;
    MainMenuManager::isRePlay0 = MainMenuManager::isRePlay1 = false;
    content::RegisterScenes(sim.rt());
    // A failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(sim.rt().LoadNow("mainmenu"));
    sim.Frames(2);
  }
  void TearDown() override {
    MainMenuManager::modeOpen = 5;
    // The time scale is shared by the whole process; a test that stops early while paused would
    // otherwise leave the next one at 0.
    engine::Time::SetTimeScale(1);
  }
  void Click(const std::string& path) {
    engine::Input::Click(path);
    sim.Frames(2);
  }
  // From frame 10, the key goes down at 11 and up at 12, and the three frames run cover both. A
  // failed ASSERT leaves this helper but not the calling test.
  void Escape() {
    const int f = sim.frame();
    ASSERT_TRUE(sim.Script(std::string_view(sim.At(f + 1) + "key Escape down\n" + sim.At(f + 2) + "key Escape up\n")));
    sim.Frames(3);
  }
  static MainMenuManager* Menu() { return GameObject::FindObjectOfType<MainMenuManager>(); }
  static std::string Text(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->GetComponent<engine::Text>() ? go->GetComponent<engine::Text>()->text : "<none>";
  }
};

TEST_F(SurvivalLevels, TheMenuOffersAButtonPerLevelOfTheTablesAndTheModesOfItsPresets) {
  for (const char* list : {"Level0", "Level1"}) {
    engine::Transform* levels = GameObject::Find(std::string("MenuCanvas/") + list)->transform();
    // Must hold before back() is read below; the last child being "5" then shows the buttons are
    // in level order.
    ASSERT_EQ(levels->children().size(), 5u) << list;
    EXPECT_EQ(levels->children().back()->gameObject()->name, "5");
  }
  PlayerHUDCanvas* hud = Bastio::Hud.get();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->NeedKillNum.size(), 7u);
  // Level 1 asks for 2 kills, the same 2 that the HUD shows as (0/2) in the next test.
  EXPECT_EQ(PlayerHUDCanvas::GoalAt(hud->NeedKillNum, 1), 2);
  EXPECT_EQ(PlayerHUDCanvas::GoalAt(hud->NeedSurvivalTime, 1), 8);

  ASSERT_EQ(Bastio::levelManager->LevelPresets.size(), 3u);
  Click("MenuCanvas/Welcome/Play");  // the one character: straight to the world entry
  EXPECT_EQ(Text("MenuCanvas/EnterWorld/Mode"), "任务模式");
  Click("MenuCanvas/EnterWorld/Modes");
  EXPECT_EQ(Text("MenuCanvas/SelectMode/List/Endless/Detail"), "无尽模式");
  Click("MenuCanvas/SelectMode/List/Endless/Choose");
  EXPECT_EQ(Prefs::GetInt("LevelMode"), 2);
  EXPECT_TRUE(GameObject::Find("MenuCanvas/SelectMode/Marker2")->activeSelf());
  Click("MenuCanvas/SelectMode/Back");
  // The label read before the choice has to follow it once the page is left.
  EXPECT_EQ(Text("MenuCanvas/EnterWorld/Mode"), "无尽模式");
}

TEST_F(SurvivalLevels, AKillLevelShowsItsGoalAndTheInGameMenuPausesResumesAndLeavesForTheLevels) {
  Click("MenuCanvas/Welcome/Play");
  // Calls the menu's handler directly instead of clicking a button; the level list is then used
  // through a click.
  Menu()->StartGameClick();
  sim.Frames(1);
  Click("MenuCanvas/Level0/1");
  sim.Seconds(4);
  ASSERT_EQ(sim.rt().activeSceneName(), "zombieland");
  EXPECT_EQ(Text("HUDCanvas/Mode0"), "第 1 关：击杀僵尸(0/2)");
  EXPECT_FALSE(GameObject::Find("HUDCanvas/Mode1")->activeSelf());

  Escape();
  PlayerHUDCanvas* hud = Bastio::Hud.get();
  ASSERT_TRUE(hud->IsPanelOpened("InGameMenu"));
  // Pausing sets the time scale to 0, yet Click still steps frames, so Resume can be handled while
  // the game stands still.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  Click("HUDPages/InGameMenu/Resume");
  EXPECT_FALSE(hud->IsPanelOpened("InGameMenu"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  // Resume closed the menu, so it is opened again to reach its Levels button.
  Escape();
  Click("HUDPages/InGameMenu/Levels");
  sim.Frames(5);
  EXPECT_EQ(sim.rt().activeSceneName(), "mainmenu");
  // The game was left while paused, so leaving has to restore the time scale, as Resume does.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Menu()->level0->activeSelf());  // the kill mode's list opens again
  EXPECT_EQ(Prefs::GetInt("LevelMode0"), 1);  // leaving wins nothing
}

}  // namespace
