#pragma once
// The cover of a running purchase: a mask, a spinner that jumps 30 degrees every 0.05 s, and a
// block that takes every touch of the design screen. Built hidden.
#include "uikit/UIBlock.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"

class IAPLockPanel : public UIPanel {
 public:
  IAPLockPanel();
  void UpdateSpinner();
  const UIImage& Spinner() const { return spinner; }

 private:
  UIImage maskImage;
  UIImage spinner;
  UIBlock block;
};
