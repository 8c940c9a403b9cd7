#pragma once
// Sets its weapon template's damage to 20 when it starts.
#include "engine/scene/GameObject.h"

class FPSWeaponEquipment;

class ChangeTeste : public engine::Behaviour {
 public:
  engine::Ref<FPSWeaponEquipment> Mudar;
  void Start() override;
};
