#pragma once
// A body part of a damageable character: "OnHit" hands the hit, scaled by the part's
// multiplier and the armour on it, to the character and flashes the local attacker's
// crosshair; "OnHitTest" shows the effects only.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/DamagePackage.h"

class DamageManager;
class ItemSticker;

class HitMark : public engine::Behaviour {
  ENGINE_MESSAGES(HitMark, engine::Behaviour, {"OnHit", &HitMark::OnHit}, {"OnHitTest", &HitMark::OnHitTest})

 public:
  engine::Ref<engine::GameObject> HeadShot;  // effect of a head hit
  engine::Ref<DamageManager> DamageManage;   // the character's, at the root
  engine::Ref<ItemSticker> Armor;            // the equipment point that protects this part
  engine::Ref<engine::GameObject> HitFX;
  float DamageMult = 1;  // 4 marks a head
  int32_t HitboxPhysicLayer = 8;

  void OnHit(DamagePackage pack);
  void OnHitTest(DamagePackage pack);
  // What a hit of `damage` deals here: truncated, and at most 255 (the damage is one byte).
  uint8_t DamageOf(uint8_t damage) const;

  void Awake() override { gameObject()->layer = HitboxPhysicLayer; }
  void Start() override;

 private:
  float ArmorFactor() const;
  void FlashCrosshair(const DamagePackage& pack) const;
  void Effects(const DamagePackage& pack) const;
};
