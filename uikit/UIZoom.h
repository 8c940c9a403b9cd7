#pragma once
// An invisible area that follows two fingers and reports how their distance changes (a pinch),
// in pixels since the last report. Fingers take two slots in turn; a lifted finger frees its
// slot for the next one.
//
// The toolkit's usual touch source (iPhoneInputMgr) gives one finger only, so a screen feeds a
// zoom from FrameTouches(), which has every finger of the frame.
#include <array>
#include <vector>

#include "engine/core/Vector2.h"
#include "uikit/UIControl.h"

class UIZoom : public UIControl {
 public:
  // Begin and End carry no parameters; Zoom carries (change of distance, 0).
  enum Command { Begin = 0, Zoom = 1, End = 2 };

  struct TouchInfo {
    int FingerId = -1;  // -1 when the slot is free
    engine::Vector2 TouchPosition;
  };

  UIZoom() = default;

  void SetRect(const engine::Rect& rect) override { m_Rect = rect; }
  bool Zooming() const { return m_Zoom; }

  bool HandleInput(UITouchInner touch) override;

  // Every touch of this frame as toolkit records, in the order the fingers went down.
  static std::vector<UITouchInner> FrameTouches();

 private:
  std::array<TouchInfo, 2> m_TouchInfo;
  int m_FingerIndex = 0;
  float m_Distance = 0;
  bool m_Zoom = false;
};
