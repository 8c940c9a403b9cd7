#pragma once
// A latch: a release inside by the finger that pressed it selects the button and sends Select.
// A selected button stays selected; only Set(false) from code clears it, and no event reports
// the clearing.
#include "uikit/UIButtonBase.h"

class UISelectButton : public UIButtonBase {
 public:
  enum Command { Select = 0, Unselect = 1 };  // Unselect is never sent

  UISelectButton() = default;

  void SetRect(const engine::Rect& rect) override { PlaceRect(rect); }
  // Forgets the finger only.
  void Reset() { m_FingerId = -1; }
  // Pressed when true, Normal when false; forgets the finger and sends nothing.
  void Set(bool select);

  bool HandleInput(UITouchInner touch) override;

 protected:
  int m_FingerId = -1;
};
