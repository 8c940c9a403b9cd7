#pragma once
// The use tooltip of a slot: use (equip), unequip and drop the whole stack. A press that ends
// anywhere but on one of its buttons closes it.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "survival/world/TooltipInstance.h"

class TooltipUsing : public TooltipInstance {
 public:
  static inline engine::Ref<TooltipUsing> tooltip;

  bool interactive = false;  // one of its buttons was used in this press
  bool onpress = false;      // a press is under way

  void Use();
  void Unequip();
  void Delete();

  void Start() override;
  // Runs at the frame step, so it sees the GUI pass of the frame before: a press released on one
  // of its buttons has reached that button before the tooltip judges the press.
  void Update() override;
};
