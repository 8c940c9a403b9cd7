/*
 * Builds slots of three controls each, draws their pictures in two passes and moves an icon as its
 * drag area reports the finger. The grid is its own UI handler: a UIMove event comes to
 * HandleEvent, which finds the slot by pointer, places the icon and reports the drop to the
 * parent. Slot ids are indexes into m_dragIcons, in the order of the AddGrid calls. Dragging moves
 * only the icon picture; the UIMove rectangles stay as drop targets and home positions.
 */
#include "uikit/UIDragGrid.h"

#include <string>

#include "engine/core/Log.h"
#include "uikit/AutoRect.h"

namespace {
const engine::Vector2 kPictureSize(200, 200);
}

UIDragGrid::UIDragGrid(int gridCount) : m_GridCount(gridCount) { SetUIHandler(this); }

void UIDragGrid::AddGrid(const engine::Rect& gridRect,
                         std::shared_ptr<engine::Material> backMaterial,
                         const engine::Rect& backTexPos) {
  UIDragIcon slot{std::make_unique<UIMove>(), std::make_unique<UIImage>(),
                  std::make_unique<UIImage>()};
  slot.m_Background->SetRect(gridRect);
  slot.m_Background->SetTexture(std::move(backMaterial), backTexPos,
                                AutoRect::AutoSize(backTexPos));
  // Has to follow SetTexture, whose AutoSize result it replaces with the fixed picture size.
  slot.m_Background->SetTextureSize(kPictureSize);
  // SetParent without Add gives the picture a way to hand over its quads while keeping it out of
  // the panel's children, so Draw below has to draw it.
  slot.m_Background->SetParent(this);
  slot.m_Background->SetEnable(false);

  slot.m_Image->SetRect(gridRect);
  slot.m_Image->SetTextureSize(kPictureSize);
  slot.m_Image->SetParent(this);
  slot.m_Image->SetEnable(false);

  slot.m_UIMove->SetRect(gridRect);
  slot.m_UIMove->SetEnable(true);
  // This raw pointer stays good when the slot moves into the vector, because the UIMove itself is
  // on the heap and only its unique_ptr moves.
  Add(slot.m_UIMove.get());
  m_dragIcons.push_back(std::move(slot));
  DrawState::Changed();
  m_IconRect = gridRect;
}

// The result points into the vector, so a later AddGrid can invalidate it; the same goes for Slot,
// which returns null without logging.
UIDragGrid::UIDragIcon* UIDragGrid::Find(int gridID, const char* caller) {
  if (gridID >= 0 && gridID < SlotCount()) return &m_dragIcons[static_cast<size_t>(gridID)];
  engine::Debug::LogWarning(std::string("UIDragGrid.") + caller + ": no slot " +
                            std::to_string(gridID));
  return nullptr;
}

const UIDragGrid::UIDragIcon* UIDragGrid::Slot(int gridID) const {
  if (gridID < 0 || gridID >= SlotCount()) return nullptr;
  return &m_dragIcons[static_cast<size_t>(gridID)];
}

void UIDragGrid::SetGridTexture(int gridID, std::shared_ptr<engine::Material> material,
                                const engine::Rect& textRect) {
  UIDragIcon* slot = Find(gridID, "SetGridTexture");
  if (!slot) return;
  slot->m_Image->SetTexture(std::move(material), textRect, AutoRect::AutoSize(textRect));
  slot->m_Image->SetTextureSize(kPictureSize);
  slot->m_Image->SetVisible(true);
}

void UIDragGrid::HideGridTexture(int gridID) {
  if (UIDragIcon* slot = Find(gridID, "HideGridTexture")) slot->m_Image->SetVisible(false);
}

void UIDragGrid::SetGridTexturePosition(int fromID, int toID) {
  UIDragIcon* from = Find(fromID, "SetGridTexturePosition");
  UIDragIcon* to = Find(toID, "SetGridTexturePosition");
  // Only the picture moves. Slot fromID keeps its drag area and id, so passing the same id twice
  // sends an icon home.
  if (from && to) from->m_Image->SetRect(to->m_UIMove->Rect());
}

void UIDragGrid::Draw() {
  UIPanel::Draw();
  // The pictures are not panel children, so the grid's own visibility has to be tested for them
  // here.
  if (!m_Visible) return;
  // Every icon above every background, so a dragged icon passes over the other slots.
  for (UIDragIcon& slot : m_dragIcons)
    if (slot.m_Background->Visible()) slot.m_Background->Draw();
  for (UIDragIcon& slot : m_dragIcons)
    if (slot.m_Image->Visible()) slot.m_Image->Draw();
}

void UIDragGrid::HandleEvent(UIControl* control, int command, float wparam, float lparam) {
  int dragged = -1;
  for (int i = 0; i < SlotCount(); ++i)
    if (m_dragIcons[static_cast<size_t>(i)].m_UIMove.get() == control) dragged = i;
  if (dragged == -1) return;
  UIDragIcon& slot = m_dragIcons[static_cast<size_t>(dragged)];
  const engine::Vector2 p(wparam, lparam);

  if (command == UIMove::MovePos) {
    // Centres the icon on the finger: at (300, 200) a 100 x 80 icon gets its corner at (250, 160).
    const float w = m_IconRect.width, h = m_IconRect.height;
    slot.m_Image->SetRect(engine::Rect(p.x - w / 2, p.y - h / 2, w, h));
  } else if (command == UIMove::End) {
    slot.m_Image->SetRect(slot.m_UIMove->Rect());
    int target = -1;
    // The loop runs to the end, so where slots overlap the one added last is the target.
    for (int j = 0; j < SlotCount(); ++j)
      if (m_dragIcons[static_cast<size_t>(j)].m_UIMove->Rect().Contains(p)) target = j;
    if (target == -1) {
      // Parks the icon outside the screen before reporting. SetGridTexture does not set a
      // rectangle, so showing the icon in a slot again also takes SetGridTexturePosition.
      slot.m_Image->SetRect(engine::Rect(-1000, -1000, 200, 200));
      if (m_Parent) m_Parent->SendEvent(this, DragOutSide, static_cast<float>(dragged), 0);
    } else {
      // The target's own icon is left where it is; sorting out the two pictures is up to the
      // receiver of DragExchange.
      slot.m_Image->SetRect(m_dragIcons[static_cast<size_t>(target)].m_UIMove->Rect());
      if (m_Parent)
        m_Parent->SendEvent(this, DragExchange, static_cast<float>(dragged),
                            static_cast<float>(target));
    }
  }
}
