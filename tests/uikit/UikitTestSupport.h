#pragma once
// Shared pieces of the toolkit's suites: resetting the process-wide state, touch records, a
// container and a handler that record what reaches them, and a started UIManager in a fresh sim.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/testing/Sim.h"
#include "uikit/ButtonsTexturePosition.h"
#include "uikit/DialogTexturePosition.h"
#include "uikit/ResolutionConstant.h"
#include "uikit/UIContainer.h"
#include "uikit/UIControl.h"
#include "uikit/UIManager.h"
#include "uikit/UIResourceMgr.h"
#include "uikit/iPhoneInputMgr.h"
#include "uikit/mgrFont.h"

namespace uikit_test {

inline void ResetToolkit() {
  engine::Screen::SetSize(960, 640);
  ResolutionConstant::ResetForTests();
  UIResourceMgr::ResetForTests();
  mgrFont::ResetForTests();
  iPhoneInputMgr::ResetForTests();
  ButtonsTexturePosition::ResetForTests();
  DialogTexturePosition::ResetForTests();
}

inline UITouchInner MakeTouch(engine::TouchPhase phase, float x, float y, int finger = 0) {
  UITouchInner t;
  t.fingerId = finger;
  t.position = engine::Vector2(x, y);
  t.phase = phase;
  return t;
}
inline UITouchInner Began(float x, float y, int finger = 0) {
  return MakeTouch(engine::TouchPhase::Began, x, y, finger);
}
inline UITouchInner Moved(float x, float y, int finger = 0) {
  return MakeTouch(engine::TouchPhase::Moved, x, y, finger);
}
inline UITouchInner Ended(float x, float y, int finger = 0) {
  return MakeTouch(engine::TouchPhase::Ended, x, y, finger);
}

struct Event {
  UIControl* control;
  int command;
  float wparam;
  float lparam;
};

class RecordingHandler : public UIHandler {
 public:
  std::vector<Event> events;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override {
    events.push_back({control, command, wparam, lparam});
  }
};

// A parent that keeps what its children draw and report.
class RecordingContainer : public UIContainer {
 public:
  std::vector<UISprite*> sprites;
  std::vector<Event> events;
  std::vector<UIControl*> children;
  void DrawSprite(UISprite* sprite) override { sprites.push_back(sprite); }
  void SendEvent(UIControl* control, int command, float wparam, float lparam) override {
    events.push_back({control, command, wparam, lparam});
  }
  void Add(UIControl* control) override {
    children.push_back(control);
    control->SetParent(this);
  }
};

inline std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, int width = 256,
                                                      int height = 256) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = width;
  texture->height = height;
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->mainTexture = texture;
  return material;
}

// Registers a cell font under `name` (cells 20 x 30, every advance 8) for mgrFont to load.
inline void RegisterTestFont(const std::string& name) {
  engine::Resources::Register(MakeMaterial(name + "_M", 200, 300));
  auto cfg = std::make_shared<engine::TextAsset>();
  cfg->name = std::string(mgrFont::kTextFolder) + name + "_cfg";
  cfg->text = "200 300 20 30 1 0\n6";
  for (int code = 33; code < 127; ++code) cfg->text += " 8";
  cfg->text += "\n";
  engine::Resources::Register(cfg);
}

// A fresh sim holding one started UIManager on the object "UI".
class ScreenTest : public ::testing::Test {
 protected:
  explicit ScreenTest(int fps = 60) : fps_(fps) {}
  void SetUp() override {
    ResetToolkit();
    sim = std::make_unique<engine::testing::Sim>(fps_);
    engine::GameObject* go = engine::GameObject::Create("UI");
    manager = go->AddComponent<UIManager>();
    manager->SetParameter(8, 1, false);
    manager->SetUIHandler(&handler);
    sim->Frames(1);
  }
  void TearDown() override {
    sim.reset();
    ResetToolkit();
  }
  // The quads of the last frame, in draw order.
  std::vector<Sprite*> Drawn() const { return manager->GetUIMesh()->Sprites(); }

  std::unique_ptr<engine::testing::Sim> sim;
  UIManager* manager = nullptr;
  RecordingHandler handler;

 private:
  int fps_;
};

}  // namespace uikit_test
