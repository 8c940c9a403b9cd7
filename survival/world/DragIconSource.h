#pragma once
// What the shortcut buttons and the slot views share when dragged: the HUD's drag image shows up
// with the source's icon and follows the pointer until the drag ends. Which icon, and what kind of
// source the drop targets see, is the subclass's to say.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Image;
}

class DragIconSource : public engine::Behaviour,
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

 protected:
  // The kind the drag image's handle carries (0 a slot, 1 a shortcut).
  virtual int DragType() const = 0;
  // Puts the source's own picture on the drag image, if it has one.
  virtual void CopyIcon(engine::Image& icon) = 0;

 private:
  void SetDraggedPosition(engine::PointerEventData& eventData);
};
