// Pages opened and closed by name, the pop-up questions, the skins and the cursor lock.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PanelsManager.h"
#include "survival/manage/Popup.h"
#include "survival/manage/PopUpInfo.h"
#include "survival/manage/StyleManager.h"

namespace {

using namespace engine;

// Builds a menu object with two pages, Main and Shop, under one manager, and lets the tests open,
// close and toggle them by name. Results are read back from the pages' active flags, the manager's
// current panel and the link a page keeps to the one before it. The pop-up, skin and cursor tests
// borrow only the simulation and add their own objects. Cursor state is static, so it outlives a
// single test and has to be put back by hand.
class PanelsTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  PanelsManager* manager = nullptr;
  PanelInstance* menu = nullptr;
  PanelInstance* shop = nullptr;

  void SetUp() override {
    sim.Author([&] {
      GameObject* go = GameObject::Create("Menu");
      menu = GameObject::Create("Main", go->transform())->AddComponent<PanelInstance>();
      shop = GameObject::Create("Shop", go->transform())->AddComponent<PanelInstance>();
      manager = go->AddComponent<PanelsManager>();
      manager->Pages = {menu, shop};
    });
  }
  bool Shown(PanelInstance* p) const { return p->gameObject()->activeSelf(); }
};

TEST_F(PanelsTest, PagesOpenToggleAndGoBack) {
  manager->OpenPanelByName("Main");
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(Shown(shop));
  // Opening a second page hides the first and records it in PanelBefore. That link is what the
  // step back below follows from Shop to Main.
  manager->OpenPanelByName("Shop");
  EXPECT_FALSE(Shown(menu));
  EXPECT_TRUE(Shown(shop));
  EXPECT_EQ(shop->PanelBefore.get(), menu);
  EXPECT_TRUE(manager->IsPanelOpened("Shop"));

  manager->OpenPreviousPanel();
  EXPECT_TRUE(Shown(menu));
  EXPECT_EQ(manager->currentPanel.get(), menu);

  // Opening the current page again reopens it, with itself as the page before.
  manager->OpenPanelByName("Main");
  EXPECT_TRUE(Shown(menu));
  EXPECT_EQ(menu->PanelBefore.get(), menu);

  // The result tells whether the page is open after the call: false when it has just closed, true
  // when it has just opened, and false for a name that matches no page.
  EXPECT_FALSE(manager->TogglePanelByName("Main"));  // the current page closes
  EXPECT_FALSE(Shown(menu));
  EXPECT_EQ(manager->currentPanel.get(), nullptr);
  manager->OpenPreviousPanel();  // no current page: nothing
  EXPECT_FALSE(Shown(menu));
  EXPECT_TRUE(manager->TogglePanelByName("Shop"));
  EXPECT_TRUE(Shown(shop));
  EXPECT_FALSE(manager->TogglePanelByName("Nowhere"));
  EXPECT_FALSE(manager->IsPanelOpened("Nowhere"));
}

TEST_F(PanelsTest, AShopPageSwitchesItsDemoAndPerson) {
  GameObject* demo = nullptr;
  GameObject* person = nullptr;
  sim.Author([&] {
    demo = GameObject::Create("Demo");
    person = GameObject::Create("Person");
  });
  // With Loja set, the page swaps two outside objects: opening shows Demo and hides Person, and
  // closing does the reverse. Both directions are checked because closing must restore the person.
  shop->Loja = true;
  shop->Demo = demo;
  shop->Person = person;
  manager->OpenPanelByName("Shop");
  EXPECT_TRUE(demo->activeSelf());
  EXPECT_FALSE(person->activeSelf());
  manager->ClosePanelByName("Shop");
  EXPECT_FALSE(demo->activeSelf());
  EXPECT_TRUE(person->activeSelf());
}

TEST_F(PanelsTest, ANewerQuestionReplacesTheActionsOfAnOpenOne) {
  Popup* popup = nullptr;
  PopUpInfo* info = nullptr;
  sim.Author([&] {
    popup = GameObject::Create("Popup")->AddComponent<Popup>();
    info = GameObject::Create("Info")->AddComponent<PopUpInfo>();
    popup->PopupObject = info;
  });
  // The question object is created active and is hidden by the time this first frame has run.
  sim.Frames(1);
  EXPECT_FALSE(info->gameObject()->activeSelf());
  // The callbacks capture this list by reference, so it has to outlive the last call on the popup.
  std::vector<std::string> ran;
  // Neither question is answered in between, so the second call finds the first still open. If its
  // actions were added instead of replacing the old ones, yes1 would show up in the list as well.
  popup->Asking("first?", [&] { ran.push_back("yes1"); }, [&] { ran.push_back("no1"); });
  popup->Asking("second?", [&] { ran.push_back("yes2"); }, [&] { ran.push_back("no2"); });
  EXPECT_TRUE(info->gameObject()->activeSelf());
  info->Ok();
  EXPECT_EQ(ran, std::vector<std::string>{"yes2"});
  EXPECT_FALSE(info->gameObject()->activeSelf());
  popup->Option2();  // answered: nothing is left to run
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(PanelsTest, SkinsByIndexAndTheCursorLock) {
  StyleManager* styles = nullptr;
  sim.Author([&] { styles = GameObject::Create("Styles")->AddComponent<StyleManager>(); });
  styles->Skins = {std::make_shared<GUISkin>(), std::make_shared<GUISkin>()};
  // A negative index falls back to the first skin, while one past the end gives null. With two
  // skins, -3 gives skin 0, 1 gives skin 1 and 2 gives nothing.
  EXPECT_EQ(styles->GetSkin(-3), styles->Skins[0].get());
  EXPECT_EQ(styles->GetSkin(1), styles->Skins[1].get());
  EXPECT_EQ(styles->GetSkin(2), nullptr);

  MouseLock::SetMouseLocked(true);
  EXPECT_TRUE(MouseLock::MouseLocked());
  EXPECT_TRUE(TouchInput::cursorLocked());
  EXPECT_FALSE(Input::cursorVisible());
  // With mobile control on, a request to lock does the opposite: the lock taken above is released
  // and the cursor becomes visible again.
  MouseLock::IsMobileControl = true;
  MouseLock::SetMouseLocked(true);
  EXPECT_FALSE(MouseLock::MouseLocked());
  EXPECT_FALSE(TouchInput::cursorLocked());
  EXPECT_TRUE(Input::cursorVisible());
  // The flag is static and would leak into later tests. The checks above use EXPECT, which carries
  // on after a failure, so this reset is still reached.
  MouseLock::IsMobileControl = false;
}

}  // namespace

namespace {

TEST_F(PanelsTest, AShownPageGetsAFreshAnimatorAndOpensIt) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Open", AnimatorControllerParameterType::Bool);
  Animator* first = nullptr;
  sim.Author([&] {
    first = menu->gameObject()->AddComponent<Animator>();
    first->controller = controller;
  });
  // The page needs this frame to notice its animator before it is hidden; the controller must
  // survive the animator's removal.
  sim.Frames(1);
  EXPECT_TRUE(menu->hasAnimator);
  manager->OpenPanelByName("Shop");  // the menu page hides: its animator goes
  EXPECT_EQ(menu->GetComponent<Animator>(), nullptr);
  manager->OpenPanelByName("Main");
  // Looked up again because the animator in `first` went away with the hide. The new one must
  // carry the same controller and already have Open set.
  Animator* again = menu->GetComponent<Animator>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->controller, controller);
  EXPECT_TRUE(again->GetBool("Open"));
  // No check follows: the test passes if unloading the pages and running one more frame goes
  // through without a crash.
  sim.LoadScene("Elsewhere", [] {});  // pages torn down with their scene
  sim.Frames(1);
}

}  // namespace
