#pragma once
// Builds the weapon kind of a weapon type, and weapon models by name for the menus' avatar
// preview.
#include <memory>
#include <string>

#include "arena/core/ArenaTypes.h"
#include "arena/core/Weapon.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Dunmarsh {

class WeaponFactory {
 public:
  static WeaponFactory* GetInstance();

  // A new weapon of the kind of types 1 to 7, with no name, configuration or values yet;
  // null for any other type.
  std::unique_ptr<Weapon> CreateWeapon(WeaponType wType) const;
  std::unique_ptr<Weapon> CreateWeapon(int wType) const {
    return CreateWeapon(static_cast<WeaponType>(wType));
  }
  // A copy of the model template of that weapon name; an unknown name gives the "M4" model.
  // Null (logged) without a registry or template.
  engine::GameObject* CreateWeaponModel(const std::string& weaponName, const engine::Vector3& pos,
                                        const engine::Quaternion& rotation) const;

 private:
  WeaponFactory() = default;
};

}  // namespace Dunmarsh
