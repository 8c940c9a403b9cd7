#pragma once
// An invisible control that takes every touch inside its rectangle, whatever the phase: placed
// above other controls it makes the area beneath it deaf to touches (a modal backdrop).
#include "uikit/UIControl.h"

class UIBlock : public UIControl {
 public:
  UIBlock() = default;
  bool HandleInput(UITouchInner touch) override { return PtInRect(touch.position); }
};
