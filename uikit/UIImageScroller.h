#pragma once
// A panel that shows a row or column of equally spaced images inside a clip rectangle and lets
// the finger drag it. The image nearest the centre slot is the selection; once the finger lets
// go the strip settles with that image exactly on the slot, where a frame picture marks it.
// Each image carries an overlay (a badge chosen among registered pictures) and a mask picture.
//
// With long press on, holding the centre image for more than a second, or pulling the finger
// sideways out of the strip, picks the selection up; the scroller then reports the finger's
// moves and its release so that the owner can drop the entry onto another control.
//
// Building: construct, SetImageSpacing, Add each image (Adopt hands it over), EnableScroll,
// AddOverlay, SetMaskImage, SetCenterFrameTexture, optionally EnableLongPress, add to a panel,
// Show. Scrolling runs at the start of Draw, so a scroller that is not drawn stands still.
// Velocities are in pixels per hundredth of a second.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "uikit/TexturePosInfo.h"
#include "uikit/UIImage.h"
#include "uikit/UIMove.h"
#include "uikit/UIPanel.h"

enum class ScrollerDir { Horizontal = 0, Vertical = 1 };

class UIImageScroller : public UIPanel, public UIHandler {
 public:
  // Sent to the scroller's parent with the scroller as source.
  enum Command {
    ScrollSelect = 0,  // wparam = the image that reached the centre slot
    PressSelect = 1,   // wparam = the selection, picked up
    PressEnd = 2,      // (x, y) of every release while long press is on
    DragMove = 3,      // (x, y) of every finger move while something is picked up
  };

  UIImageScroller(const engine::Rect& eventRect, const engine::Rect& clipRect, int countPerRow,
                  engine::Vector2 iconSize, ScrollerDir dir, bool scalable);

  // The centre position is not computed again.
  void SetScrollerClip(const engine::Rect& rect) { m_ClipRect = rect; }
  // Moves a scroller's touch and clip rectangles together (by the same offset, keeping their
  // sizes) so that the clip, where the logos are drawn, lies on the screen; a clip larger than
  // the screen keeps its lower-left corner on it.
  static void KeepOnScreen(engine::Rect& eventRect, engine::Rect& clipRect);
  // Where the logos are drawn, and where the scroller takes touches.
  const engine::Rect& ScrollerClip() const { return m_ClipRect; }
  engine::Rect TouchRect() const;
  void SetImageSpacing(engine::Vector2 spacing) { m_Spacing = spacing; }
  // A vertical scroller also centres the frame in the clip rectangle.
  void SetCenterFrameTexture(std::shared_ptr<engine::Material> material, const engine::Rect& rect);

  // An image (a UIImage or subclass), with a hidden overlay and a mask of its own.
  void Add(UIControl* control) override;
  // Adds the drag area as the last child, then Reset. Call it once the images are in.
  void EnableScroll();
  // Selection 0, image 0 on the centre slot.
  void Reset();
  // Puts image `index` on the centre slot at once; sends nothing.
  void SetSelection(int index);
  int GetSelection() const { return m_SelectionIndex; }
  // Removes every child (drag area included), overlay and registered overlay picture; masks stay
  // and serve the images added next. Then add images and EnableScroll again.
  void Clear();
  engine::Rect GetCenterRect() const;

  // Registers an overlay picture; its id is its place in the registration order.
  void AddOverlay(std::shared_ptr<engine::Material> material, const engine::Rect& texRect);
  // -1 hides image iconID's overlay; otherwise shows it with the overlay picture overlayID.
  void SetOverlay(int iconID, int overlayID);
  // Gives every mask made so far that picture.
  void SetMaskImage(std::shared_ptr<engine::Material> material, const engine::Rect& texRect);
  void EnableLongPress() { m_EnableLongPress = true; }

  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;
  void Draw() override;

  // Read-outs for the owner and for tests.
  float ScrollerPos() const { return m_ScrollerPos; }
  float CenterPos() const { return m_CenterPos; }
  engine::Vector2 Velocity() const { return m_Velocity; }
  int LongPressSelectionIndex() const { return m_LongPressSelectionIndex; }
  UIImage* CenterFrameImage() const { return m_CenterFrameImage.get(); }
  UIImage* OverlayImage(int index) const;
  UIImage* MaskImage(int index) const;
  UIMove* DragArea() const { return m_UIMove.get(); }

 private:
  int ImageCount() const { return static_cast<int>(m_Controls.size()) - 1; }
  UIImage* Image(int index) const;
  void Report(int command, float wparam, float lparam);
  void Step();
  void DrawEntry(int index, bool withMask);

  std::unique_ptr<UIMove> m_UIMove;
  std::unique_ptr<UIImage> m_CenterFrameImage;
  std::vector<std::unique_ptr<UIImage>> m_overlayImageList;
  std::vector<TexturePosInfo> m_overlayInfoList;
  std::vector<std::unique_ptr<UIImage>> m_MaskList;
  int m_CountPerRow;
  int m_IconWidth;
  int m_IconHeight;
  float m_ScrollerPos = 0;
  bool m_Scalable;
  ScrollerDir m_Dir;
  engine::Vector2 m_Velocity;
  engine::Vector2 m_LastMove;
  int m_SelectionIndex = 0;
  float m_CenterPos;
  bool m_fingerOn = false;
  engine::Rect m_ClipRect;
  engine::Vector2 m_Spacing;
  int m_LongPressSelectionIndex = -1;
  float m_lastBeginPressTime = -1;
  bool m_EnableLongPress = false;
  engine::Vector2 m_BeginPos;
};
