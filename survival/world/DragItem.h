#pragma once
// On a slot view: dragging it moves the HUD's drag image with the pointer; the drop targets
// decide what the drop does.
#include "survival/world/DragIconSource.h"

class GUIItemCollector;

class DragItem : public DragIconSource {
 public:
  engine::Ref<GUIItemCollector> GUIItem;

  void Start() override;

 protected:
  int DragType() const override { return 0; }
  void CopyIcon(engine::Image& icon) override;
};
