// The two in-game menus: Escape opens and closes the immediate one with the cursor lock; the
// canvas one resumes, or leaves for the menu scene's level list of the mode played.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "survival/manage/GameMenu.h"
#include "survival/manage/GameMenuCanvas.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/MouseLock.h"

namespace {

using engine::GameObject;

TEST(InGameMenu, EscapeOpensFreeingTheCursorAndClosesLockingIt) {
  engine::testing::Sim sim;
  engine::Ref<GameMenu> menu;
  sim.LoadScene("Land", [&] { menu = GameObject::Create("Menu")->AddComponent<GameMenu>(); });
  MouseLock::SetMouseLocked(true);
  const int f = sim.frame();
  ASSERT_TRUE(sim.Script(std::string_view(sim.At(f + 1) + "key Escape down\n" + sim.At(f + 2) + "key Escape up\n" +
                                          sim.At(f + 3) + "key Escape down\n" + sim.At(f + 4) + "key Escape up\n")));
  sim.Frames(1);
  EXPECT_TRUE(menu->Toggle);
  EXPECT_FALSE(MouseLock::MouseLocked());
  sim.Frames(2);
  EXPECT_FALSE(menu->Toggle);
  EXPECT_TRUE(MouseLock::MouseLocked());
  MouseLock::SetMouseLocked(false);
}

TEST(InGameMenu, TheCanvasMenuResumesOrReloadsTheModesLevelList) {
  engine::testing::Sim sim;
  engine::Ref<GameMenuCanvas> page;
  sim.LoadScene("Land", [&] { page = GameObject::Create("InGameMenu")->AddComponent<GameMenuCanvas>(); });
  page->Resume();
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_TRUE(MouseLock::MouseLocked());

  page->gameObject()->SetActive(true);
  engine::Time::SetTimeScale(0);  // the menu pauses the game
  engine::Prefs::SetInt("LevelMode", 1);
  page->ReLoading();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(MouseLock::MouseLocked());
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_EQ(MainMenuManager::modeOpen, 1);
  MainMenuManager::modeOpen = 5;
}

}  // namespace
