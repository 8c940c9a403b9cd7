#pragma once
// The handle of a door: interacting with it toggles its door.
#include "engine/scene/Object.h"
#include "survival/world/ObjectTrigger.h"

class DoorFrame;

class DoorOpener : public ObjectTrigger {
 public:
  engine::Ref<DoorFrame> Door;

  void Pickup(CharacterSystem* character) override;
};
