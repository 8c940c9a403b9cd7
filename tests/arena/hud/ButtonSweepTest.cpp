// Every button of the arena's screens, on every screen size the game supports: a tap on its
// centre lands on that button and on nothing else (no other canvas button, no other sprite
// control), and every button and list lies on the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "arena/core/GameScene.h"
#include "arena/core/Player.h"
#include "arena/hud/GameUIName.h"
#include "arena/hud/GameUIScript.h"
#include "arena/menus/ArenaMenuUI.h"
#include "arena/menus/MenuName.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/GlobalValue.h"
#include "tests/arena/menus/FrontFixture.h"
#include "uikit/UIButtonBase.h"
#include "uikit/UIDialog.h"
#include "uikit/UIMove.h"
#include "uikit/UIRotate.h"
#include "uikit/UISelectButton.h"
#include "uikit/UIZoom.h"
#include "uikit/UIDragGrid.h"
#include "uikit/UIImageScroller.h"
#include "uikit/UIManager.h"
#include "uikit/UIPanel.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

// One tappable thing of a screen: a canvas button by its path, or a sprite control by its
// place in its screen's control tree.
struct Target {
  std::string name;
  Rect rect;      // screen pixels
  bool list = false;  // a scroller or grid: it must lie on the screen; a tap need not report
};

std::string PathOf(engine::Transform* t) {
  std::string path = t->gameObject()->name;
  for (engine::Transform* p = t->parent(); p; p = p->parent()) path = p->gameObject()->name + "/" + path;
  return path;
}

// The sprite controls of every screen of the scene, by "screen object/i/j/...".
void WalkSprites(const std::function<void(const std::string&, UIControl*, bool reachable)>& visit) {
  for (UIManager* manager : GameObject::FindObjectsOfType<UIManager>()) {
    std::function<void(const std::string&, const std::vector<UIControl*>&, bool)> walk =
        [&](const std::string& at, const std::vector<UIControl*>& controls, bool reachable) {
          for (size_t i = 0; i < controls.size(); ++i) {
            UIControl* c = controls[i];
            std::string name = at + "/" + std::to_string(i) + (c->Name().empty() ? "" : ":" + c->Name());
            bool here = reachable && c->Enable();
            visit(name, c, here && c->Visible());
            // A list's own pieces are the list's: they are not targets of their own.
            bool list = dynamic_cast<UIImageScroller*>(c) || dynamic_cast<UIDragGrid*>(c);
            if (auto* panel = dynamic_cast<UIPanel*>(c)) walk(name, panel->Controls(), here && c->Visible() && !list);
          }
        };
    walk(PathOf(manager->transform()), manager->Controls(), true);
  }
}

std::vector<Target> Targets() {
  std::vector<Target> targets;
  for (engine::Button* button : GameObject::FindObjectsOfType<engine::Button>())
    if (button->IsInteractable())
      targets.push_back({PathOf(button->transform()), engine::RectTransform::Of(button->gameObject())->ScreenRect()});
  WalkSprites([&](const std::string& name, UIControl* c, bool reachable) {
    if (!reachable) return;
    bool list = dynamic_cast<UIImageScroller*>(c) || dynamic_cast<UIDragGrid*>(c);
    if (auto* scroller = dynamic_cast<UIImageScroller*>(c)) {
      // Drawn on the screen, and touched where it is drawn.
      Target t{name, scroller->ScrollerClip(), true};
      Vector2 mid = t.rect.center();
      Rect touch = scroller->TouchRect();
      if (!(touch.xMin() <= mid.x && mid.x < touch.xMax() && touch.yMin() <= mid.y && mid.y < touch.yMax()))
        t.name += " (not touched where drawn)", t.rect = Rect(-1, -1, 0, 0);
      targets.push_back(t);
      return;
    }
    // An unplaced control (no size) is not there to be tapped.
    if (c->Rect().width <= 0 || c->Rect().height <= 0) return;
    // A choice already made (the sound that is on) has nothing left to do.
    if (auto* choice = dynamic_cast<UISelectButton*>(c); choice && choice->GetState() == UIButtonBase::Pressed) return;
    if (list || dynamic_cast<UIButtonBase*>(c)) targets.push_back({name, c->Rect(), list});
  });
  return targets;
}

// What a tap reached: canvas buttons clicked and sprite controls that reported.
std::vector<std::string>* reached = nullptr;
std::vector<std::pair<std::string, UIControl*>> spriteNames;

// Pictures and texts report taps too, though no screen acts on them; the controls that do act
// are the buttons, the lists, the drag areas and the dialogs.
bool Acts(UIControl* c) {
  return dynamic_cast<UIButtonBase*>(c) || dynamic_cast<UIImageScroller*>(c) || dynamic_cast<UIDragGrid*>(c) ||
         dynamic_cast<UIDialog*>(c) || dynamic_cast<UIMove*>(c) || dynamic_cast<UIRotate*>(c) ||
         dynamic_cast<UIZoom*>(c);
}

void Reported(UIControl* control, int) {
  if (!reached || !Acts(control)) return;
  for (const auto& [name, c] : spriteNames)
    if (c == control) {
      reached->push_back(name);
      return;
    }
  reached->push_back("<unnamed sprite control>");
}

void Watch() {
  spriteNames.clear();
  WalkSprites([](const std::string& name, UIControl* c, bool) { spriteNames.push_back({name, c}); });
  for (engine::Button* button : GameObject::FindObjectsOfType<engine::Button>()) {
    std::string path = PathOf(button->transform());
    button->onClick.AddListener([path] {
      if (reached) reached->push_back(path);
    });
  }
  UIControl::reported = &Reported;
}

// A report from the tapped control itself or from a container above it (a panel without a
// handler passes its child's event up as its own).
bool Own(const std::string& target, const std::string& report) {
  return target == report || target.rfind(report + "/", 0) == 0;
}

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{800, 480},   {960, 540},   {960, 640},   {1136, 640},
                           {1280, 720},  {1920, 1080}, {2048, 1536}, {2340, 1080}};

class ButtonSweepTest : public front_test::FrontTest {
 protected:
  void TearDown() override {
    UIControl::reported = nullptr;
    reached = nullptr;
    FrontTest::TearDown();
  }

  // Builds the screen afresh for every tap with `enter`, taps each target's centre and checks
  // what it reached. Adds a line to `faults` per fault.
  void Sweep(const std::string& screen, const std::function<void()>& enter, std::vector<std::string>& faults,
             const std::function<bool(const std::string&)>& only = {}) {
    for (const Size& size : kSizes) {
      std::string where = screen + " " + std::to_string(size.w) + "x" + std::to_string(size.h) + ": ";
      Fresh(size.w, size.h);
      enter();
      std::vector<Target> targets = Targets();
      if (only) std::erase_if(targets, [&](const Target& t) { return !only(t.name); });
      if (std::getenv("TRIO_SWEEP_DUMP"))
        WalkSprites([&](const std::string& name, UIControl* c, bool reachable) {
          std::printf("%s%s %s (%g, %g, %g, %g)\n", where.c_str(), name.c_str(), reachable ? "on" : "off", c->Rect().x,
                      c->Rect().y, c->Rect().width, c->Rect().height);
        });
      if (targets.empty() && !only) faults.push_back(where + "no buttons");
      for (size_t k = 0; k < targets.size(); ++k) {
        const Target& t = targets[k];
        // A button is reached at its centre; a list must lie on the screen whole.
        Rect screenRect(0, 0, static_cast<float>(size.w), static_cast<float>(size.h));
        Vector2 mid = t.rect.center();
        bool off = t.list ? t.rect.xMin() < -0.5f || t.rect.yMin() < -0.5f || t.rect.xMax() > screenRect.width + 0.5f ||
                                t.rect.yMax() > screenRect.height + 0.5f
                          : mid.x < 0 || mid.y < 0 || mid.x >= screenRect.width || mid.y >= screenRect.height;
        if (off) {
          char line[200];
          std::snprintf(line, sizeof line, "%s lies off the screen at (%g, %g, %g, %g)", t.name.c_str(), t.rect.x,
                        t.rect.y, t.rect.width, t.rect.height);
          faults.push_back(where + line);
          continue;
        }
        if (t.list) continue;
        if (k > 0) {
          Fresh(size.w, size.h);
          enter();
        }
        Watch();
        std::vector<std::string> got;
        reached = &got;
        Vector2 c = t.rect.center();
        ASSERT_TRUE(sim->Script(sim->At(sim->frame() + 1) + "tap " + std::to_string(c.x) + " " + std::to_string(c.y)));
        sim->Frames(3);
        reached = nullptr;
        UIControl::reported = nullptr;
        std::set<std::string> others;
        bool own = false;
        for (const std::string& r : got) {
          if (Own(t.name, r))
            own = true;
          else
            others.insert(r);
        }
        if (!own) faults.push_back(where + "a tap on " + t.name + " does nothing");
        for (const std::string& o : others) faults.push_back(where + "a tap on " + t.name + " also presses " + o);
      }
    }
  }

  static Dunmarsh::GameState& State() { return front_test::FrontTest::State(); }
  // A new game with the video buttons on, as a store build shows them.
  void NewGame() {
    Enter("StartMenuUI");
    State().ClearState();
    State().InitWeapons();
    GlobalValue::SetVideoAppear(1);
  }
  void Report(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
  }
};

TEST_F(ButtonSweepTest, TheStartMenu) {
  std::vector<std::string> faults;
  Sweep("start menu", [this] { Enter("StartMenuUI", 30); }, faults);
  Sweep("start menu, new-game question", [this] {
    NewGame();
    ASSERT_TRUE(Dunmarsh::GameApp::GetInstance()->Save());
    Enter("StartMenuUI", 30);
    Click("Canvas/StartBtn");
  }, faults, [](const std::string& name) {
    // The question covers the page: its answers and what lies beside it.
    return name.rfind("Canvas/Dialog/", 0) == 0 || name.rfind("StartMenuUI/3:EraseDialog", 0) == 0;
  });
  Report(faults);
}

TEST_F(ButtonSweepTest, TheMap) {
  std::vector<std::string> faults;
  Sweep("map, every map offered", [this] {
    NewGame();
    Enter("MapUI", 60);
    for (const char* name : {"Factory", "Hospital", "Parking", "Village"})
      if (GameObject* b = GameObject::Find(std::string("Canvas/Maps/") + name)) b->SetActive(true);
    sim->Frames(1);
  }, faults);
  Report(faults);
}

TEST_F(ButtonSweepTest, TheHubAndItsPanels) {
  std::vector<std::string> faults;
  auto hub = [this] {
    NewGame();
    Enter("ArenaMenuUI", 100);
  };
  Sweep("hub", hub, faults);
  for (const char* nav : {"ArmoryBtn", "EquipBtn", "CharacterBtn"})
    Sweep(std::string("hub, ") + nav, [this, hub, nav] {
      hub();
      Click(std::string("Canvas/") + nav);
      sim->Frames(30);
    }, faults);
  Report(faults);
}

TEST_F(ButtonSweepTest, TheHudAndItsPanels) {
  std::vector<std::string> faults;
  auto battle = [this] {
    NewGame();
    Enter("Dunmarsh_Arena", 30);
  };
  Sweep("hud", battle, faults);
  // The pause dialog covers the day: its own buttons.
  Sweep("hud, pause", [this, battle] {
    battle();
    Click("SceneGUI/PauseButton");
  }, faults, [](const std::string& name) { return name.find(":PauseMenu/") != std::string::npos; });
  Sweep("hud, game over", [this, battle] {
    battle();
    Dunmarsh::GameApp::GetInstance()->GetGameScene()->GetPlayer()->OnHit(100000);
    sim->Seconds(3);
  }, faults);
  Sweep("hud, new item", [this, battle] {
    battle();
    auto* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
    scene->SetBonusWeapon(State().GetWeapons()[3].get());
    GameUIScript::GetGameUIScript()->GetPanel(GameUIName::NEW_ITEM)->Show();
    sim->Frames(2);
  }, faults, [](const std::string& name) {
    // The announcement lies over the won day's HUD: what is on the canvas beside it.
    return name.rfind("Canvas/", 0) == 0;
  });
  Report(faults);
}

}  // namespace
