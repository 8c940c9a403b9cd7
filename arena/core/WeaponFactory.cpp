/*
 * Maps a weapon type to a new weapon object and, separately, a weapon name to a new scene model.
 * The two paths share no state: the first needs nothing loaded, while the second reads its
 * templates from the resource registry on each call. A weapon made here still needs its name and
 * configuration before it can be used in battle.
 */
#include "arena/core/WeaponFactory.h"

#include <array>
#include <utility>

#include "arena/core/AssaultRifle.h"
#include "arena/core/GameApp.h"
#include "arena/core/LaserGun.h"
#include "arena/core/MachineGun.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/RocketLauncher.h"
#include "arena/core/Saw.h"
#include "arena/core/ShotGun.h"
#include "arena/core/Sniper.h"
#include "engine/core/Log.h"

namespace Dunmarsh {

WeaponFactory* WeaponFactory::GetInstance() {
  // Built on the first call and kept until the program ends; callers must not delete the pointer.
  static WeaponFactory instance;
  return &instance;
}

std::unique_ptr<Weapon> WeaponFactory::CreateWeapon(WeaponType wType) const {
  switch (wType) {
    case WeaponType::AssaultRifle: return std::make_unique<AssaultRifle>();
    case WeaponType::ShotGun: return std::make_unique<ShotGun>();
    case WeaponType::RocketLauncher: return std::make_unique<RocketLauncher>();
    case WeaponType::MachineGun: return std::make_unique<MachineGun>();
    case WeaponType::LaserGun: return std::make_unique<LaserGun>();
    case WeaponType::Sniper: return std::make_unique<Sniper>();
    case WeaponType::Saw: return std::make_unique<Saw>();
    // An integer outside the known types, cast by the header's overload, ends here too, so callers
    // have to check for null.
    default: return nullptr;
  }
}

engine::GameObject* WeaponFactory::CreateWeaponModel(const std::string& weaponName,
                                                     const engine::Vector3& pos,
                                                     const engine::Quaternion& rotation) const {
  ResourceConfigScript* r = GameApp::GetInstance()->GetResourceConfig();
  if (!r) {
    engine::Debug::LogError("no resource registry to build a weapon model from");
    return nullptr;
  }
  // Holds the addresses of the registry's templates, so building the table copies no template.
  const std::array<std::pair<const char*, const ResourceConfigScript::Template*>, 13> models = {{
      {"M4", &r->m4}, {"MP5", &r->mp5}, {"AK-47", &r->ak47}, {"P90", &r->p90}, {"AUG", &r->aug},
      {"Winchester 1200", &r->winchester1200}, {"Remington 870", &r->remington870},
      {"XM 1014", &r->xm1014}, {"RPG-7", &r->rpgGun}, {"Laser", &r->lasergun},
      {"Gatling", &r->gatlin}, {"PGM", &r->sniper}, {"Chainsaw", &r->saw},
  }};
  // Preset to the fallback, so a name the loop doesn't match keeps M4 without a log entry.
  // Matching is exact, including case and spaces.
  const ResourceConfigScript::Template* model = &r->m4;
  for (const auto& [modelName, source] : models)
    if (weaponName == modelName) model = source;
  if (!*model) {
    engine::Debug::LogError("the resource registry has no model for weapon \"" + weaponName + "\"");
    return nullptr;
  }
  return engine::GameObject::Instantiate(model->get(), pos, rotation);
}

}  // namespace Dunmarsh
