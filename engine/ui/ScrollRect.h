#pragma once
// A scrolled view: dragging moves the content rectangle within the viewport (the scroll rect's
// own rectangle when no viewport is set). The normalised position is 0 at the content's left /
// bottom edge and 1 at its right / top edge. Clamped and elastic movement both keep the
// content covering the viewport headless; there is no inertia.
#include "engine/core/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  ScrollRect(const ScrollRect&) = default;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  float scrollSensitivity = 1;
  UIEventT<Vector2> onValueChanged;

  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v);
  void SetVerticalNormalizedPosition(float v);
  Vector2 velocity() const { return Vector2::zero(); }
  void StopMovement() {}

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 private:
  RectTransform* View();
  // Moves the content by a screen offset on the enabled axes, clamped as the movement type says.
  void MoveContent(Vector2 screenOffset);
  bool dragging_ = false;
};

}  // namespace engine
