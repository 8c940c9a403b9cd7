#include <gtest/gtest.h>

#include "arena/menus/ArenaMenuPanel.h"
#include "arena/menus/WeaponUpgradeUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "services/MenuMusicScript.h"
#include "tests/arena/menus/HubFixture.h"

namespace {

using hub_test::HubTest;

TEST_F(HubTest, ThePanelsComeAfterOneAndAHalfSecondsAndTheMainPageShowsTheHubsCanvas) {
  NewGame(960, 640, 1);
  Enter("ArenaMenuUI", 60);
  ASSERT_NE(Hub(), nullptr);
  EXPECT_EQ(Hub()->GetPanel(MenuName::ARENA), nullptr);
  // A tap before then reaches nothing that acts.
  Click("Canvas/ArmoryBtn");
  sim->Frames(40);
  auto* page = Panel<ArenaMenuPanel>(MenuName::ARENA);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->Visible());
  for (int id = 1; id < MenuName::MENU_COUNT; ++id) EXPECT_FALSE(Hub()->GetPanel(id)->Visible()) << id;
  EXPECT_EQ(Text("Cash_Img/Cash_txt"), "$ 5000");
  EXPECT_EQ(Text("Prompts_txt"), "商 店");
  for (const char* name : {"ArmoryBtn", "EquipBtn", "CharacterBtn", "MapBtn", "VideoBtn1", "Cash_Img"})
    EXPECT_TRUE(On(name)) << name;
  for (const char* name : {"VideoBtn2", "VideoBtn3", "Cost_Img", "Level_Img", "UpgradeBtn", "BuyBtn", "DialogBtn"})
    EXPECT_FALSE(On(name)) << name;
  // The cash figure follows the state every frame, digits only.
  SetCash(1234567);
  sim->Frames(1);
  EXPECT_EQ(Text("Cash_Img/Cash_txt"), "$ 1234567");
  // The main page's avatar model stands in the scene.
  EXPECT_NE(page->AvatarFrame().GetModel(), nullptr);
}

TEST_F(HubTest, TheGameOverQuitOpensTheArmoryOnceAndItsReturnLeadsToTheMainPage) {
  NewGame(1280, 720, 1);
  engine::Prefs::SetInt("Quit", 1);
  EnterHub();
  auto* armory = Panel<WeaponUpgradeUI>(MenuName::UPGRADE);
  EXPECT_TRUE(armory->Visible());
  EXPECT_FALSE(Hub()->GetPanel(MenuName::ARENA)->Visible());
  EXPECT_EQ(engine::Prefs::GetInt("Quit", 9), 0);
  EXPECT_EQ(Text("Prompts_txt"), "选择武器");
  EXPECT_TRUE(On("VideoBtn2"));
  EXPECT_FALSE(On("VideoBtn3")) << "720 high";
  EXPECT_FALSE(On("VideoBtn1"));
  EXPECT_TRUE(On("UpgradeBtn"));
  EXPECT_TRUE(On("Level_Img"));
  // 1280 x 720 belongs to the small-button family.
  EXPECT_EQ(HubCanvas::Find("VideoBtn1")->transform()->localScale(), engine::Vector3(0.7f, 0.7f, 0.7f));

  Click("ArenaMenuUI/Armory/ReturnButton");
  EXPECT_FALSE(armory->Visible());
  EXPECT_TRUE(Hub()->GetPanel(MenuName::ARENA)->Visible());
  for (const char* name : {"Cost_Img", "Level_Img", "UpgradeBtn", "VideoBtn2"}) EXPECT_FALSE(On(name)) << name;
  EXPECT_TRUE(On("VideoBtn1"));
  EXPECT_TRUE(SaveExists()) << "leaving the armory saves";
}

TEST_F(HubTest, VideoButtonsScaleByTheScreensWidthRuleOrItsSevenTwentyFamily) {
  struct Case {
    int w, h;
    bool small;
  };
  for (const Case& c : {Case{1500, 900, true}, Case{1280, 800, false}, Case{1366, 720, true}, Case{1920, 1080, false}}) {
    OpenHub(c.w, c.h, 1);
    float s = c.small ? 0.7f : 1;
    EXPECT_EQ(HubCanvas::Find("Cost_Img")->transform()->localScale(), engine::Vector3(s, s, s)) << c.w << "x" << c.h;
    // The armory shows the third video button except on screens 720 high.
    Click("Canvas/ArmoryBtn");
    EXPECT_EQ(On("VideoBtn3"), c.h != 720) << c.w << "x" << c.h;
  }
}

TEST_F(HubTest, OneVisitIsCountedPerRunAndTheThirdMarksTheReviewPoint) {
  NewGame();
  State().AddScore(2);
  // The page stands 1.5 s after the start, and counts once it has stood 1.5 s more.
  Enter("ArenaMenuUI", 170);
  EXPECT_EQ(State().GetScore(), 2);
  sim->Frames(20);
  EXPECT_EQ(State().GetScore(), 3);
  EXPECT_TRUE(State().GetAlreadyPopReview());
  EXPECT_TRUE(sim->log().Contains("Pop Review 3"));
  Enter("ArenaMenuUI", 200);
  EXPECT_EQ(State().GetScore(), 3) << "once per run";
}

TEST_F(HubTest, TheMapButtonClearsTheCanvasFadesSavesAndLoadsTheMapAfterAThirdOfASecond) {
  OpenHub();
  Click("Canvas/MapBtn");
  EXPECT_TRUE(SaveExists());
  for (const char* name : {"ArmoryBtn", "EquipBtn", "CharacterBtn", "MapBtn", "Cash_Img", "Prompts_txt"})
    EXPECT_FALSE(On(name)) << name;
  EXPECT_TRUE(Panel<ArenaMenuPanel>(MenuName::ARENA)->GetBattlePressed());
  EXPECT_TRUE(SceneChangesWithin(0.4));
  EXPECT_EQ(Scene(), "MapUI");
  EXPECT_TRUE(State().GetFromShopMenu());
}

TEST_F(HubTest, AfterABattleTheMusicStartsAnewAndFromTheMapItPlaysOn) {
  OpenHub();
  auto* music = engine::GameObject::Find("Music");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying());
  // The map's own shop button leads back here with the music still there: nothing is made again.
  engine::Ref<engine::GameObject> kept(music);
  Enter("ArenaMenuUI", 10);
  EXPECT_EQ(engine::GameObject::Find("Music"), kept.get());
  // The games button stops it for good and leaves at once.
  Enter("ArenaMenuUI", 100);
  Hub()->ToGames();
  sim->Frames(1);
  EXPECT_EQ(Scene(), "Intro");
  EXPECT_FALSE(kept->GetComponent<engine::AudioSource>()->enabled());
}

}  // namespace
