#pragma once
// On the HUD's drag image: what is being dragged, and the guard that hides the image when the
// drag source goes or the pointer is locked.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class DragIconHanddle : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Owner;  // root object of the dragged thing
  int32_t Type = 0;  // 0 an item slot, 1 a shortcut

  void LateUpdate() override;
};
