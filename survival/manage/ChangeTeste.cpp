/*
 * Overwrites the Damage of the bound weapon once, at start.
 */
#include "survival/manage/ChangeTeste.h"

#include "survival/world/FPSWeaponEquipment.h"

void ChangeTeste::Start() {
  if (Mudar) Mudar->Damage = 20;
}
