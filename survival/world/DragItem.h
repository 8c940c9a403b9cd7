#pragma once
// On a slot view: dragging it moves the HUD's drag image with the pointer; the drop targets
// decide what the drop does.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

class GUIItemCollector;

class DragItem : public engine::Behaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  bool dragOnSurfaces = true;
  engine::Ref<GUIItemCollector> GUIItem;
  engine::Ref<engine::GameObject> m_DraggingIcon;
  engine::Ref<engine::RectTransform> m_DraggingPlane;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  void Start() override;

 private:
  void SetDraggedPosition(engine::PointerEventData& eventData);
};
