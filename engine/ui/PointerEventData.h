#pragma once
// What a pointer event carries, and the small interfaces that a behaviour implements (by
// multiple inheritance) to receive canvas pointer events:
//
//   class Slot : public engine::Behaviour, public engine::IDropHandler {
//     void OnDrop(engine::PointerEventData& data) override;
//   };
//
// The object pointers are valid for the call that receives them; keep them across frames only
// as Ref<GameObject>. Positions are screen pixels from the lower-left corner.
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;

// One graphic under the pointer, as the event system found it.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;  // of the root canvas
  int depth = 0;         // draw index within all canvases; higher is on top
  Vector2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
  enum class InputButton { Left, Right, Middle };

  Vector2 position;
  Vector2 delta;          // movement since the previous frame
  Vector2 pressPosition;  // where the current press began
  int pointerId = -1;     // -1 the mouse (and the primary touch acting as it), 0.. fingers
  InputButton button = InputButton::Left;
  GameObject* pointerEnter = nullptr;     // the object the pointer is over, as entered
  GameObject* pointerPress = nullptr;     // the object that took the press (down or click handler)
  GameObject* rawPointerPress = nullptr;  // the object hit when the press began
  GameObject* pointerDrag = nullptr;      // the object being dragged
  GameObject* lastPress = nullptr;
  GameObject* currentRaycastObject = nullptr;  // top-most object under the pointer this frame
  GameObject* pressRaycastObject = nullptr;    // top-most object when the press began
  // The camera of the canvas pressed (its worldCamera): null for a screen-overlay canvas,
  // whose points need no camera.
  Camera* pressEventCamera = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  bool used = false;

  GameObject* pointerCurrentRaycast() const { return currentRaycastObject; }
  GameObject* pointerPressRaycast() const { return pressRaycastObject; }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  void Use() { used = true; }
};

// Selection events carry no pointer.
struct BaseEventData {
  GameObject* selectedObject = nullptr;
  bool used = false;
  void Use() { used = true; }
};

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// Raised after the up, when the pointer is released over the object that took the press.
class IPointerClickHandler : public IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Raised on press to the object that would be dragged; may turn off the drag threshold.
class IInitializePotentialDragHandler : public IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// Raised on the object under the pointer when a drag ends there.
class IDropHandler : public IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class ISelectHandler : public IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine
