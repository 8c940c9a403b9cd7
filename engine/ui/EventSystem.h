#pragma once
// The canvas event system: a subsystem of the runtime that lays out the canvases after the
// frame step and the late step, and in the GUI pass (BeforeGui) lays them out again and turns
// the pointer into canvas events.
//
// The pointer is mouse button 0 at the mouse position; the primary touch acts as both, so
// fingers work the same way. Each frame the pointer is raycast against every active Graphic
// with raycastTarget under an active canvas, top-most first, and events go out in this order:
//   press:   enter (while the pointer enters new objects), down, potential-drag
//   move:    exit and enter as the object under the pointer changes
//   drag:    begin drag (past pixelDragThreshold), then drag, while the pointer moves
//   release: up, then click (released over the object that took the press) or drop (on the
//            object under the pointer, when a drag was going on), then end drag; a touch also
//            exits everything it was over
// Down, click and drop bubble up the parents to the first object with a behaviour that takes
// them; enter and exit go to each object entered or left; begin drag, drag and end drag go to
// the object found for the drag when the press began (the first with an IDragHandler up the
// parents). Only active, enabled behaviours receive events.
//
// The input script's "click PATH" comes here first (rank 0 of Input's click handlers) when the
// path names an object with a RectTransform; any other path goes on down the chain. The
// element must be active under an active canvas, or the click is logged as a warning and
// dropped. In the GUI pass of the same frame the event system presses and releases a pointer
// of its own at the centre of that element's screen rectangle, so the handlers get, in one
// pass, enter, down, up, click, exit, hitting whatever is top-most at that point, as a touch
// there would.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;

class EventSystem : public Subsystem {
 public:
  EventSystem();
  ~EventSystem() override;

  // The current runtime's event system, made on first use.
  static EventSystem* current();

  // Pixels the pointer must move from its press before a drag begins.
  int pixelDragThreshold = 10;

  // Whether the pointer is over some canvas element now. -1 is the mouse pointer; a finger id
  // asks about that touch (false when that finger is not down).
  bool IsPointerOverGameObject() const { return IsPointerOverGameObject(-1); }
  bool IsPointerOverGameObject(int pointerId) const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
  void SetFirstSelectedGameObject(GameObject* go) { firstSelected_ = go; }
  // Sends deselect to the old selection and select to the new one; a call made while a
  // selection is changing is ignored.
  void SetSelectedGameObject(GameObject* go);
  bool alreadySelecting() const { return selecting_; }

  // Graphics under a screen point, top-most first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results = RaycastAll(data.position);
  }
  // The top-most object under the point, or null.
  GameObject* ObjectAt(Vector2 screenPosition) const;

  // The graphics of the active canvases in draw order, bottom first.
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  // Active root canvases, bottom first.
  std::vector<Canvas*> RootCanvases() const;
  // Lays out every element of the active canvases.
  void UpdateLayout();

  // A scripted click on the canvas element at the path; false (and a warning) when the path
  // names no live canvas element. Takes effect in this frame's GUI pass.
  bool Click(const std::string& path);
  bool Click(GameObject* element);

  // Canvases register while enabled.
  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);

  // The state of the mouse pointer as the last GUI pass left it (for tests and tools).
  PointerEventData PointerState() const;

  void AfterFrameStep() override;
  void AfterLateStep() override;
  void BeforeGui() override;

 private:
  struct Pointer;
  struct Sample {
    Vector2 position;
    bool pressed = false, released = false, held = false, touch = false;
  };
  void Process(Pointer& p, const Sample& s);
  void HandleEnterExit(PointerEventData& d, Pointer& p, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* over);
  void ProcessMouse();
  void ProcessClicks();

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<GameObject>> pendingClicks_;
  std::unique_ptr<Pointer> mouse_;
  std::unique_ptr<Pointer> scripted_;
  Vector2 lastMouse_;
  bool touchMode_ = false;
  bool mouseSeen_ = false;
  Ref<GameObject> selected_;
  Ref<GameObject> firstSelected_;
  bool selecting_ = false;
  bool laidOutAfterLate_ = false;  // laid out after this frame's late step
  struct RootList {
    std::vector<Canvas*> list;  // in the order they registered
    uint64_t sceneSerial = 0;
    uint64_t canvasesVersion = 0;
  };
  uint64_t canvasesVersion_ = 1;  // moves whenever a canvas registers or leaves
  mutable RootList roots_;
};

}  // namespace engine
