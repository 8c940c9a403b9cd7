#pragma once
// Sets its weapon template's damage to 20 when it starts.
#include "engine/scene/GameObjectCore.h"

class FPSWeaponEquipment;

class ChangeTeste : public engine::Behaviour {
 public:
  engine::Ref<FPSWeaponEquipment> Mudar;
  void Start() override;
};
