/*
 * Keeps the state of one GUI pass per frame, plus the focus and press state that outlives it.
 * BeginPass snapshots the input into a fresh Pass, controls read and change that through pass(),
 * and AfterGui settles the focus and drops groups left open. Control ids restart at 1 in each
 * pass, so the focus stays on the same control only while controls are made in the same order.
 */
#include "engine/gui/GUISystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

GUISystem::GUISystem() : defaultSkin_(std::make_unique<GUISkin>()) {}
GUISystem::~GUISystem() = default;

GUISystem& GUISystem::Current() { return Runtime::Current().Get<GUISystem>(); }

GUISystem::Pass& GUISystem::pass() {
  if (pass_.frame != Time::frameCount()) BeginPass();
  return pass_;
}

void GUISystem::BeforeGui() { BeginPass(); }

int GUISystem::NewControl() {
  Pass& p = pass();
  int id = p.nextControlId++;
  if (!p.nextControlName.empty()) {
    p.namedControls.emplace_back(std::move(p.nextControlName), id);
    p.nextControlName.clear();
    // Compares the stored copy, because nextControlName has been moved from.
    if (p.namedControls.back().first == pendingFocus_) {
      keyboardControl_ = id;
      pendingFocus_.clear();
    }
  }
  return id;
}

void GUISystem::FocusControl(const std::string& name) {
  Pass& p = pass();
  for (const auto& [n, id] : p.namedControls)
    if (n == name) {
      keyboardControl_ = id;
      p.dropFocus = false;
      return;
    }
  // Kept across passes until NewControl meets this name.
  pendingFocus_ = name;
}

std::string GUISystem::NameOfFocusedControl() const {
  for (const auto& [n, id] : pass_.namedControls)
    if (id == keyboardControl_ && keyboardControl_ != 0) return n;
  return {};
}

void GUISystem::BeginPass() {
  Pass p;
  p.frame = Time::frameCount();
  p.draws.reserve(pass_.draws.capacity());

  Vector3 m = Input::mousePosition();
  // Input measures y from the bottom: with a height of 600, y 590 becomes 10.
  p.mouse = Vector2(m.x, static_cast<float>(Screen::height()) - m.y);
  p.pressed = Input::GetMouseButtonDown(0);
  p.released = Input::GetMouseButtonUp(0);
  p.held = Input::GetMouseButton(0);
  if (p.pressed) {
    hasPress_ = true;
    pressPosition_ = p.mouse;
    p.dropFocus = true;
  }
  p.typed = std::move(typedQueue_) + Input::inputString();
  typedQueue_.clear();

  GUIEvent& e = p.event;
  e.mousePosition = p.mouse;
  e.delta = p.mouse - lastMouse_;
  e.shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  e.control = Input::GetKey(KeyCode::LeftControl);
  e.alt = Input::GetKey(KeyCode::LeftAlt);
  if (p.pressed) {
    e.type = EventType::MouseDown;
    e.clickCount = 1;
  } else if (p.released) {
    e.type = EventType::MouseUp;
  } else if (p.held && e.delta != Vector2::zero()) {
    e.type = EventType::MouseDrag;
  } else {
    // A pass carries one event, so keys are looked at only when the mouse has none, and the lowest
    // key code pressed wins.
    e.type = EventType::Repaint;
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
      if (Input::GetKeyDown(static_cast<KeyCode>(k))) {
        e.type = EventType::KeyDown;
        e.keyCode = static_cast<KeyCode>(k);
        break;
      }
  }
  lastMouse_ = p.mouse;
  pass_ = std::move(p);
}

void GUISystem::AfterGui() {
  Pass& p = pass();
  if (p.dropFocus) keyboardControl_ = 0;
  if (!p.groups.empty()) Debug::LogWarning("GUI: a BeginGroup was not ended in this pass");
  int open = 0;
  // The first frame is the root that GUILayout adds by itself, so it does not count as left open.
  for (const LayoutFrame& f : p.layout)
    if (&f != &p.layout.front()) ++open;
  if (open > 0) Debug::LogWarning("GUILayout: a group or area was not ended in this pass");
  p.groups.clear();
  p.layout.clear();
  // Cleared only after the controls have run, so during the release pass they can still see where
  // the press began.
  if (p.released) hasPress_ = false;
}

}  // namespace engine
