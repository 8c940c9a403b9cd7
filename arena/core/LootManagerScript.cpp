/*
 * Decides by random draws whether something drops, what it is and where it lands. OnLoot makes the
 * first draw, PickItem turns a second one into a table index, and SpawnItem places the object over
 * the floor. A RandomBullets result is resolved further into ammunition for one of the battle
 * weapons. BonusEquipment is a separate roll that picks a weapon configuration with the same kind
 * of weight walk.
 */
#include "arena/core/LootManagerScript.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/ItemScript.h"
#include "arena/core/NameTables.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/Weapon.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

using Dunmarsh::GameApp;
using Dunmarsh::ItemType;
using Dunmarsh::WeaponType;

namespace {
bool NerdWorn() { return GameApp::GetInstance()->GetGameState().GetAvatar() == Dunmarsh::AvatarType::Nerd; }
}  // namespace

void LootManagerScript::OnLoot() {
  float r = engine::Random::Value();
  // A dropRate of 0.5 becomes 0.65 with the Nerd's factor of 1.3.
  float chance = dropRate * (NerdWorn() ? Dunmarsh::Constant::NERD_MORE_LOOT_RATE : 1.0f);
  if (r >= chance) return;
  int i = PickItem(engine::Random::Value());
  if (i >= 0) SpawnItem(itemTables[static_cast<size_t>(i)]);
}

// The weights are absolute shares of the draw and are not normalised. With weights 0.2 and 0.3, a
// draw of 0.4 passes the first and returns index 1, while 0.7 lies beyond their sum of 0.5 and
// returns -1, so nothing drops.
int LootManagerScript::PickItem(float r2) const {
  float s = 0;
  for (size_t i = 0; i < rateTables.size(); ++i) {
    float w = rateTables[i];
    // The check on w keeps a zero-weight entry from being chosen when the draw equals the running
    // sum, for instance a draw of 0 on the first entry.
    if (w > 0 && r2 <= s + w) return static_cast<int>(i);
    s += w;
  }
  return -1;
}

engine::GameObject* LootManagerScript::SpawnItem(ItemType itemType) {
  ResourceConfigScript* registry = GameApp::GetInstance()->GetResourceConfig();
  if (!registry) return nullptr;
  engine::Vector3 pos = transform()->position();
  // Used when no floor is found: 1 m above the default floorY of ItemScript.
  engine::Vector3 place(pos.x, 10001.1f, pos.z);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(pos + engine::Vector3(0, 1, 0), engine::Vector3::down(), &hit, 100,
                               1 << Dunmarsh::PhysicsLayer::FLOOR))
    place = engine::Vector3(pos.x, hit.point.y + 1, pos.z);

  const engine::GameObject* model = nullptr;
  switch (itemType) {
    case ItemType::Hp: model = registry->itemHP.get(); break;
    case ItemType::Power: model = registry->itemPower.get(); break;
    case ItemType::Gold: model = registry->itemGold.get(); break;
    // Leaves model null on purpose, so that control passes on to the ammunition switch below.
    case ItemType::RandomBullets: break;
    default: return nullptr;
  }
  if (model) {
    engine::GameObject* item = engine::GameObject::Instantiate(model, place, engine::Quaternion::identity());
    if (auto* script = item->GetComponent<ItemScript>()) script->itemType = itemType;
    return item;
  }
  // A known type whose template is not set ends here and drops nothing.
  if (itemType != ItemType::RandomBullets) return nullptr;

  ItemType ammo = ItemType::Random;
  switch (GameApp::GetInstance()->GetGameState().RandomBattleWeapons()) {
    case WeaponType::AssaultRifle: model = registry->itemAssaultGun.get(); ammo = ItemType::AssaultGun; break;
    case WeaponType::ShotGun: model = registry->itemShotGun.get(); ammo = ItemType::ShotGun; break;
    case WeaponType::RocketLauncher: model = registry->itemRocketLauncer.get(); ammo = ItemType::RocketLauncer; break;
    case WeaponType::MachineGun: model = registry->itemGatlin.get(); ammo = ItemType::MachineGun; break;
    case WeaponType::LaserGun: model = registry->itemLaser.get(); ammo = ItemType::LaserGun; break;
    case WeaponType::Sniper: model = registry->itemMissle.get(); ammo = ItemType::Sniper; break;
    case WeaponType::Saw: model = registry->saw.get(); ammo = ItemType::Saw; break;
    default: return nullptr;
  }
  if (!model) return nullptr;
  engine::GameObject* item = engine::GameObject::Instantiate(model, place, engine::Quaternion::identity());
  // Unlike the items above, the ammunition models get their pick-up behaviour here. The trigger
  // collider lets the player's touch reach ItemScript, and itemType must be set before that
  // happens.
  auto* script = item->AddComponent<ItemScript>();
  auto* sphere = item->AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  item->layer = Dunmarsh::PhysicsLayer::ITEMS;
  script->itemType = ammo;
  return item;
}

const WeaponConfig* LootManagerScript::BonusEquipment(int wave) {
  GameApp* app = GameApp::GetInstance();
  Dunmarsh::GameScene* scene = app->GetGameScene();
  // One bonus weapon per battle: an existing one ends the roll before any random draw.
  if (scene && scene->BonusWeapon()) return nullptr;
  std::vector<const WeaponConfig*> candidates = app->GetGameConfig().GetPossibleLootWeapons(wave);
  float nerd = NerdWorn() ? Dunmarsh::Constant::NERD_MORE_LOOT_RATE : 1.0f;
  float r = engine::Random::Value();
  float sum = 0;
  for (const WeaponConfig* c : candidates) {
    // The weight grows with each wave past fromWave. A rate of 0.1 with an increase of 0.02 from
    // wave 3 gives 0.2 at wave 8, or 0.26 for the Nerd. Once the sum passes 1, later candidates
    // can no longer be reached, so their order matters.
    float w = (c->lootConf.increaseRate * static_cast<float>(wave - c->lootConf.fromWave) + c->lootConf.rate) * nerd;
    if (w > 0 && r <= sum + w) return c;
    sum += w;
  }
  return nullptr;
}
