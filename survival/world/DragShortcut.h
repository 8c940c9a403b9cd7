#pragma once
// On a shortcut button: dragging it moves the HUD's drag image with the pointer, so that its slot
// can be dropped on another shortcut.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

class DragShortcut : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  bool dragOnSurfaces = true;
  engine::Ref<engine::GameObject> m_DraggingIcon;
  engine::Ref<engine::RectTransform> m_DraggingPlane;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  void SetDraggedPosition(engine::PointerEventData& eventData);
};
