/*
 * Drives the start menu as a player would, on a simulation stepped frame by frame, and checks what
 * its taps do to the game state, the save file, the fade and the next scene. A test enters the
 * scene, clicks controls by path, then steps frames until the scene name changes or the time runs
 * out. The menu has both canvas buttons and sprite controls, and the tests use both. A save has to
 * be on disk before the scene is entered for Continue to be offered. The last test covers the
 * splash scene that leads here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "arena/core/FadeAnimationScript.h"
#include "arena/hud/OstrelUIScript.h"
#include "arena/hud/StartMenuUIScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "services/MenuMusicScript.h"
#include "tests/arena/menus/FrontFixture.h"

namespace {

using front_test::FrontTest;

class StartMenuTest : public FrontTest {
 protected:
  // Looked up at each call instead of being kept, because tests enter the scene repeatedly and
  // Fresh replaces the whole simulation. It is null when the object is absent.
  StartMenuUIScript* Screen() {
    engine::GameObject* go = engine::GameObject::Find("StartMenuUI");
    return go ? go->GetComponent<StartMenuUIScript>() : nullptr;
  }
  FadeAnimationScript* Fade() { return FadeAnimationScript::GetInstance(); }
  // A save file from a game in memory, then the start screen entered afresh.
  void EnterWithSave() {
    Enter("StartMenuUI");
    State().ClearState();
    State().InitWeapons();
    // This adds to whatever cash ClearState leaves, which is why a later test expects at least
    // 4321 and not exactly that.
    State().AddCash(4321);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(Dunmarsh::GameApp::GetInstance()->Save());
    Enter("StartMenuUI");
  }
};

TEST_F(StartMenuTest, ContinueIsHiddenAndDisabledWithoutASaveAndOfferedWithOne) {
  Enter("StartMenuUI");
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FALSE(Screen()->ContinueButton()->Visible());
  EXPECT_FALSE(Screen()->ContinueButton()->Enable());
  EnterWithSave();
  EXPECT_TRUE(Screen()->ContinueButton()->Visible());
  EXPECT_TRUE(Screen()->ContinueButton()->Enable());
}

TEST_F(StartMenuTest, SetsThePhysicsAndMakesTheRegistryAndTheMusicOnceARun) {
  // Values the menu does not use, so the checks below pass only if entering the scene sets its
  // own.
  engine::Physics::SetGravity(engine::Vector3(0, -1, 0));
  engine::Physics::SetBounceThreshold(2);
  Enter("StartMenuUI");
  EXPECT_EQ(engine::Physics::gravity(), engine::Vector3(0, -10, 0));
  EXPECT_EQ(engine::Physics::bounceThreshold(), 200);
  auto* music = engine::GameObject::Find("Music")->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  // Two seconds of play put the track well ahead of the four frames that the two loads below run,
  // so music restarted by a load would fall short of this time.
  sim->Seconds(2);
  float into = music->time();
  Enter("MapUI");
  Enter("StartMenuUI");
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<MenuMusicScript>().size(), 1u);
  int registries = 0;
  for (engine::GameObject* go : engine::GameObject::All()) registries += go->name == "ResourceConfig";
  EXPECT_EQ(registries, 1);
  // The same music went on playing through both loads.
  EXPECT_GT(engine::GameObject::Find("Music")->GetComponent<engine::AudioSource>()->time(), into);
}

TEST_F(StartMenuTest, SmallScreensHalveTheCanvasButtons) {
  for (auto [w, h, scale] : {std::tuple{960, 540, 0.5f}, std::tuple{800, 480, 0.5f}, std::tuple{960, 640, 1.0f}}) {
    // Each size gets a new game process. The 960 x 540 and 960 x 640 cases share a width, so the
    // halving there depends on height.
    Fresh(w, h);
    Enter("StartMenuUI");
    for (const char* path : {"Canvas/StartBtn", "Canvas/ContinueBtn"})
      EXPECT_EQ(engine::GameObject::Find(path)->transform()->localScale(), engine::Vector3(scale, scale, scale))
          << path << " on " << w << " x " << h;
  }
}

TEST_F(StartMenuTest, NewGameOverASaveAsksAndNoChangesNothing) {
  EnterWithSave();
  int cash = State().GetCash();
  Click("Canvas/StartBtn");
  // The question exists twice, as a canvas dialog and as a sprite dialog, and the two must open
  // and close together.
  EXPECT_TRUE(engine::GameObject::Find("Canvas/Dialog")->activeSelf());
  EXPECT_TRUE(Screen()->EraseDialog()->Visible());
  Click("Canvas/Dialog/NoBtn");
  EXPECT_FALSE(engine::GameObject::Find("Canvas/Dialog")->activeSelf());
  EXPECT_FALSE(Screen()->EraseDialog()->Visible());
  EXPECT_EQ(State().GetCash(), cash);
  // No must not start the fade towards another scene; the next test shows that one second is
  // enough for a change after Yes.
  EXPECT_FALSE(Screen()->FadeTimer().Ready());
  EXPECT_FALSE(SceneChangesWithin(1));
}

TEST_F(StartMenuTest, YesResetsTheGameInMemoryAndLeavesTheSaveAlone) {
  EnterWithSave();
  auto before = std::filesystem::last_write_time(root / "Documents" / "MySavedGame.game");
  // Moves the level away from 1 so that the reset can be seen.
  State().SetLevelNum(7);
  Click("Canvas/StartBtn");
  Click("Canvas/Dialog/YesBtn");
  // Checked before the scene changes: the reset comes with the tap, not with the load that
  // follows.
  EXPECT_EQ(State().GetLevelNum(), 1);
  EXPECT_TRUE(State().GetFirstTimeGame());
  EXPECT_TRUE(State().WeaponsInited());
  EXPECT_TRUE(SceneChangesWithin(1));
  EXPECT_EQ(Scene(), "MapUI");
  EXPECT_EQ(std::filesystem::last_write_time(root / "Documents" / "MySavedGame.game"), before);
}

// The scene changes only once the timer is ready and the screen is fully black, and sprite taps
// wait for a clear screen; canvas taps do not.
TEST_F(StartMenuTest, LoadsWaitForTheFadeAndSpriteTapsWaitForAClearScreen) {
  EnterWithSave();
  Fade()->animationSpeed = 0.5f;  // two seconds to black
  Click("Canvas/ContinueBtn");
  EXPECT_EQ(Screen()->FadeTimer().Name(), "Continue");
  // A save exists, so this tap would open the erase question if the fade did not block it.
  Click("StartMenuUI/StartButton");
  EXPECT_FALSE(Screen()->EraseDialog()->Visible());
  // The timer is ready by now, but the screen needs two seconds to turn black, so the scene must
  // still hold.
  EXPECT_FALSE(SceneChangesWithin(1.5));
  EXPECT_TRUE(Screen()->FadeTimer().Ready());
  // A canvas tap is accepted in mid-fade and replaces the pending choice, so the game ends up in
  // mainmenu and not in the MapUI that Continue leads to.
  Click("Canvas/SurvivalBtn");
  EXPECT_EQ(Screen()->FadeTimer().Name(), "Continue1");
  EXPECT_TRUE(SceneChangesWithin(2.5));
  EXPECT_EQ(Scene(), "mainmenu");
  // The music object survives the load into mainmenu, with its audio source switched off.
  EXPECT_FALSE(engine::GameObject::FindObjectOfType<MenuMusicScript>()->GetComponent<engine::AudioSource>()->enabled());
}

TEST_F(StartMenuTest, ContinueReadsTheSaveAndADamagedOneStartsFreshWeaponsOnce) {
  EnterWithSave();
  // Empties the cash in memory, so the amount found afterwards must come from the file.
  State().AddCash(-State().GetCash());
  Click("StartMenuUI/ContinueButton");
  EXPECT_TRUE(SceneChangesWithin(1));
  EXPECT_EQ(Scene(), "MapUI");
  EXPECT_GE(State().GetCash(), 4321);

  Fresh(960, 640);
  std::filesystem::create_directories(root / "Documents");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // menu is entered. It also replaces the good save, since Fresh keeps the same folder.
  std::ofstream(root / "Documents" / "MySavedGame.game") << "not a save";
  Enter("StartMenuUI");
  Click("Canvas/ContinueBtn");
  EXPECT_TRUE(SceneChangesWithin(1));
  EXPECT_EQ(Scene(), "MapUI");
  EXPECT_TRUE(State().WeaponsInited());
}

}  // namespace

namespace {

using front_test::FrontTest;

TEST_F(FrontTest, TheMakerSplashOpensTheStartScreenAfterThreeSeconds) {
  GlobalValue::SetUITpyeAppear(0);
  sim->LoadScene("Ostrel", [] { engine::GameObject::Create("Ostrel")->AddComponent<OstrelUIScript>(); });
  sim->Frames(2);
  // Together with the two frames above, these waits place the change between about 2.93 and 3.13
  // seconds.
  EXPECT_FALSE(SceneChangesWithin(2.9));
  EXPECT_TRUE(SceneChangesWithin(0.2));
  EXPECT_EQ(Scene(), "StartMenuUI");
}

}  // namespace
