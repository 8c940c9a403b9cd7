/*
 * Runs one drag from begin to end: OnBeginDrag borrows the HUD's shared drag image, marks its
 * handle with the source's root and kind, and picks a plane. SetDraggedPosition places the image
 * on that plane at each pointer move, and OnEndDrag hides it. m_DraggingIcon is set only during a
 * drag; without a canvas or an image it stays unset and the later steps do nothing.
 */
#include "survival/world/DragIconSource.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "survival/manage/Bastio.h"
#include "survival/world/DragIconHanddle.h"
#include "survival/world/PlayerHUDCanvas.h"

void DragIconSource::OnBeginDrag(engine::PointerEventData& eventData) {
  auto* canvas = GetComponentInParent<engine::Canvas>();
  PlayerHUDCanvas* hud = Bastio::Hud.get();
  engine::Image* icon = hud ? hud->ImageDrag.get() : nullptr;
  if (!canvas || !icon) return;
  m_DraggingIcon = icon->gameObject();
  icon->gameObject()->SetActive(true);
  auto* handle = icon->GetComponent<DragIconHanddle>();
  if (!handle) handle = icon->gameObject()->AddComponent<DragIconHanddle>();
  handle->Owner = transform()->root()->gameObject();
  handle->Type = DragType();
  // The last sibling is drawn over the others, so they cannot cover the image.
  icon->transform()->SetAsLastSibling();
  CopyIcon(*icon);
  auto* rect = GetComponent<engine::RectTransform>();
  if (auto* iconRect = icon->GetComponent<engine::RectTransform>(); iconRect && rect) iconRect->sizeDelta = rect->rect().size();
  m_DraggingPlane = dragOnSurfaces ? rect : canvas->GetComponent<engine::RectTransform>();
  SetDraggedPosition(eventData);
}

void DragIconSource::OnDrag(engine::PointerEventData& eventData) {
  if (m_DraggingIcon) SetDraggedPosition(eventData);
}

void DragIconSource::OnEndDrag(engine::PointerEventData&) {
  if (engine::GameObject* icon = m_DraggingIcon.get()) icon->SetActive(false);
  m_DraggingIcon = nullptr;
}

void DragIconSource::SetDraggedPosition(engine::PointerEventData& eventData) {
  engine::GameObject* icon = m_DraggingIcon.get();
  if (!icon) return;
  // The plane follows the rectangle under the pointer and stays the last one found when there is
  // none, so the image takes on that surface's rotation.
  if (dragOnSurfaces && eventData.pointerEnter)
    if (auto* under = eventData.pointerEnter->GetComponent<engine::RectTransform>()) m_DraggingPlane = under;
  engine::RectTransform* plane = m_DraggingPlane.get();
  engine::Vector3 world;
  if (plane && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, eventData.position, world)) {
    icon->transform()->SetPosition(world);
    icon->transform()->SetRotation(plane->transform()->rotation());
  }
}
