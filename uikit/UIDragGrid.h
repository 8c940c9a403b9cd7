#pragma once
// A panel of slots whose icons the finger drags from one slot to another. Each slot has a
// background picture, an icon picture and an invisible drag area over its rectangle. A dragged
// icon follows the finger; on release the grid reports an exchange with the slot under the
// finger (the slot itself included) or, outside every slot, that the icon was dragged out. The
// grid only moves pictures and reports to its parent; the owner decides what a report means and
// then re-textures the slots.
//
// The drag areas are the grid's only children. They take a finger's moves but not its press or
// release, so a touch that begins on the grid is also offered to the controls beneath.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Rect.h"
#include "uikit/UIImage.h"
#include "uikit/UIMove.h"
#include "uikit/UIPanel.h"

class UIDragGrid : public UIPanel, public UIHandler {
 public:
  // Only DragExchange (wparam from, lparam to) and DragOutSide (wparam from, lparam 0) are sent,
  // to the grid's parent with the grid as source.
  enum Command { DragBegin = 0, DragMove = 1, DragEnd = 2, DragExchange = 3, DragOutSide = 4 };

  // One slot. The pictures are parented to the grid but are not its children.
  struct UIDragIcon {
    std::unique_ptr<UIMove> m_UIMove;
    std::unique_ptr<UIImage> m_Image;
    std::unique_ptr<UIImage> m_Background;
  };

  // gridCount is only kept; the slots come from AddGrid.
  explicit UIDragGrid(int gridCount);

  // Appends a slot over gridRect with that background. Pictures are drawn 200 x 200 pixels, at
  // every sprite scale. A dragged icon takes the size of the slot added last.
  void AddGrid(const engine::Rect& gridRect, std::shared_ptr<engine::Material> backMaterial,
               const engine::Rect& backTexPos);
  // Shows the slot's icon with that picture.
  void SetGridTexture(int gridID, std::shared_ptr<engine::Material> material,
                      const engine::Rect& textRect);
  void HideGridTexture(int gridID);
  // Puts slot fromID's icon on slot toID's rectangle.
  void SetGridTexturePosition(int fromID, int toID);

  void Draw() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  int GridCount() const { return m_GridCount; }
  int SlotCount() const { return static_cast<int>(m_dragIcons.size()); }
  const UIDragIcon* Slot(int gridID) const;

 private:
  UIDragIcon* Find(int gridID, const char* caller);

  std::vector<UIDragIcon> m_dragIcons;
  int m_GridCount;
  engine::Rect m_IconRect;
};
