/*
 * Receives hits on one body part and passes them to the DamageManager on the root object. OnHit
 * scales the damage through DamageOf, applies it and then flashes the crosshair, while OnHitTest
 * leaves the damage out. Both finish with Effects, which runs even when no DamageManager was
 * found.
 */
#include "survival/world/HitMark.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/Crosshair.h"
#include "survival/world/DamageManager.h"
#include "survival/world/ItemEquipment.h"
#include "survival/world/ItemSticker.h"

void HitMark::Start() { DamageManage = transform()->root()->gameObject()->GetComponent<DamageManager>(); }

float HitMark::ArmorFactor() const {
  const ItemSticker* sticker = Armor.get();
  const ItemEquipment* worn = sticker ? sticker->GetEquipped() : nullptr;
  // The armour value is the fraction held back: 0.25 lets 0.75 of the damage through. With no
  // equipment point or nothing worn there, all of it passes.
  return worn ? 1.0f - worn->Armor : 1.0f;
}

uint8_t HitMark::DamageOf(uint8_t damage) const {
  const float dealt = ArmorFactor() * static_cast<float>(damage) * DamageMult;
  // Clamped before the cast, because converting a float outside the byte's range is undefined.
  // Damage 100 on a part with multiplier 4 gives 200 behind armour of 0.5, and 255 instead of 400
  // without armour.
  return static_cast<uint8_t>(std::clamp(dealt, 0.0f, 255.0f));
}

void HitMark::FlashCrosshair(const DamagePackage& pack) const {
  GameManager* manager = Bastio::gameManager.get();
  if (!manager || pack.ID != manager->PlayerNetID) return;
  CharacterSystem* playing = PlayerManager::Playing();
  // The item in the hands is the one first-person item left active.
  if (Crosshair* crosshair = playing ? playing->GetComponentInChildren<Crosshair>() : nullptr) crosshair->Hit();
}

void HitMark::Effects(const DamagePackage& pack) const {
  if (!HitFX) return;
  // A zero normal gives no direction to look along, so the effect then keeps the identity
  // rotation.
  const engine::Quaternion facing =
      pack.Normal.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(pack.Normal) : engine::Quaternion::identity();
  if (engine::GameObject* fx = engine::GameObject::Instantiate(HitFX.get(), pack.Position, facing))
    engine::Destroy(fx, 3);
}

void HitMark::OnHit(DamagePackage pack) {
  if (DamageMult == 4 && HeadShot)
    engine::GameObject::Instantiate(HeadShot.get(), transform()->position(), transform()->rotation());
  if (DamageManager* target = DamageManage.get()) {
    target->ApplyDamage(DamageOf(pack.Damage), pack.Direction, pack.ID, pack.Team);
    FlashCrosshair(pack);
  }
  Effects(pack);
}

void HitMark::OnHitTest(DamagePackage pack) {
  if (DamageManage) FlashCrosshair(pack);
  Effects(pack);
}
