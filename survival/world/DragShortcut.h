#pragma once
// On a shortcut button: dragging it moves the HUD's drag image with the pointer, so that its slot
// can be dropped on another shortcut.
#include "survival/world/DragIconSource.h"

class DragShortcut : public DragIconSource {
 protected:
  int DragType() const override { return 1; }
  void CopyIcon(engine::Image& icon) override;
};
