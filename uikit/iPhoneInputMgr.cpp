/*
 * Produces the toolkit's touch records for a frame, from queued scripted presses first and
 * otherwise from the mouse button and position. MockTouches runs DoMockTouches when the frame
 * number has changed and otherwise hands back the stored result. The static fields carry a press
 * from one frame to the next.
 */
#include "uikit/iPhoneInputMgr.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

std::vector<UITouchInner> iPhoneInputMgr::touches;
bool iPhoneInputMgr::buttonDown = false;
engine::Vector2 iPhoneInputMgr::lastPosition;
float iPhoneInputMgr::lastTime = 0;
int64_t iPhoneInputMgr::lastFrameCounter = -1;
std::vector<engine::Vector2> iPhoneInputMgr::presses;
bool iPhoneInputMgr::pressBegun = false;
bool iPhoneInputMgr::canvasPress = false;

namespace {

// An interactable canvas button (or other selectable) is the top-most element at the point.
bool OnCanvasButton(engine::Vector2 position) {
  engine::GameObject* hit = engine::EventSystem::current()->ObjectAt(position);
  // Climbs from the element hit, so a label inside a button counts as the button. The nearest
  // selectable decides: a disabled one answers false without looking further up.
  for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
    if (auto* selectable = t->gameObject()->GetComponent<engine::Selectable>()) return selectable->IsInteractable();
  return false;
}

}  // namespace

// The reference is to shared storage that a later evaluation overwrites; copy records that must
// last longer.
const std::vector<UITouchInner>& iPhoneInputMgr::MockTouches() {
  if (engine::Time::frameCount() != lastFrameCounter) DoMockTouches();
  return touches;
}

void iPhoneInputMgr::Press(engine::Vector2 position) { presses.push_back(position); }

void iPhoneInputMgr::DoMockTouches() {
  // Set before any early return, so each path counts as this frame's evaluation.
  lastFrameCounter = engine::Time::frameCount();
  if (!presses.empty()) {
    UITouchInner scripted;
    scripted.position = presses.front();
    scripted.phase = pressBegun ? engine::TouchPhase::Ended : engine::TouchPhase::Began;
    // A press stays at the front until its Ended record is made, so two queued presses take four
    // evaluations: Began, Ended, Began, Ended.
    if (pressBegun) presses.erase(presses.begin());
    pressBegun = !pressBegun;
    touches = {scripted};
    return;
  }
  bool held = engine::Input::GetMouseButton(0);
  engine::Vector3 mouse = engine::Input::mousePosition();
  engine::Vector2 position(mouse.x, mouse.y);
  float now = engine::Time::time();
  std::vector<UITouchInner> result;
  UITouchInner touch;
  touch.fingerId = 0;
  touch.position = position;
  touch.tapCount = 0;
  if (held && !buttonDown) {
    buttonDown = true;
    // Decided once, when the button goes down; dragging on or off a canvas button later changes
    // nothing.
    canvasPress = OnCanvasButton(position);
    if (canvasPress) {
      // This return skips the assignment at the end, so the previous records must be cleared here.
      touches.clear();
      return;
    }
    touch.phase = engine::TouchPhase::Began;
    result.push_back(touch);
    lastPosition = position;
    lastTime = now;
  } else if (canvasPress) {
    // Tested before the held and release branches, so a canvas press yields neither Moved nor
    // Ended.
    if (!held) buttonDown = canvasPress = false;
  } else if (held) {
    // Exact comparison: any movement at all makes a Moved record.
    if (position.x != lastPosition.x || position.y != lastPosition.y) {
      touch.phase = engine::TouchPhase::Moved;
      touch.deltaPosition = position - lastPosition;
      // Measured from the last record, not the last frame: Began at time 1.0, still until 1.5,
      // then a move gives 0.5.
      touch.deltaTime = now - lastTime;
      result.push_back(touch);
      lastPosition = position;
      lastTime = now;
    }
  } else if (buttonDown) {
    touch.phase = engine::TouchPhase::Ended;
    result.push_back(touch);
    buttonDown = false;
  }
  touches = std::move(result);
}

void iPhoneInputMgr::ResetForTests() {
  touches.clear();
  buttonDown = false;
  lastPosition = engine::Vector2();
  lastTime = 0;
  lastFrameCounter = -1;
  presses.clear();
  pressBegun = false;
  canvasPress = false;
}
