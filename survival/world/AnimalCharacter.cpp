/*
 * An attack halts the beast through spdMovAtkMult: PlayAttackAnimation sets it to 0 and notes the
 * time, and FrameStep restores 1 once StandAttackDuration has passed. DoAttack is separate and can
 * be called by message name.
 */
#include "survival/world/AnimalCharacter.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "survival/manage/Vida_EnemyBar.h"
#include "survival/world/ItemDropAfterDead.h"

void AnimalCharacter::SetupAwake() {
  CharacterSystem::SetupAwake();
  Personagem = this;
}

void AnimalCharacter::StartStep() {
  // HPmax is one byte, so the authored value is clamped before the cast: 300 becomes 255 instead
  // of wrapping to 44.
  HPmax = static_cast<uint8_t>(std::clamp(VidaMaximaInimigo, 0, 255));
  if (isServer()) NetworkHP(HPmax);
  CharacterSystem::StartStep();
}

void AnimalCharacter::FrameStep() {
  if (engine::Time::time() - timeTmp > StandAttackDuration) spdMovAtkMult = 1;
  if (Vida_EnemyBar* bar = BarraVida.get()) bar->UpdateBarra(HP.get(), HPmax);
  CharacterSystem::FrameStep();
}

void AnimalCharacter::DoAttack() {
  DoOverlapDamage(transform()->position() + DamageOffset, transform()->forward() * Force, Damage, DamageLength,
                  DamageDirection, NetID, Team);
}

void AnimalCharacter::SetEnable(bool enable) {
  SwitchControls(enable);
  CharacterSystem::SetEnable(enable);
}

void AnimalCharacter::OnThisThingDead() {
  if (NetID != -1) RemoveCharacterData();
  // Loot is dropped by the server alone, before the base class handles the death.
  if (isServer())
    if (auto* loot = GetComponent<ItemDropAfterDead>()) loot->DropItem();
  CharacterSystem::OnThisThingDead();
}

void AnimalCharacter::PlayAttackAnimation(bool attacking, int) {
  if (!attacking) return;
  if (animator) animator->SetTrigger("Attacking");
  spdMovAtkMult = 0;
  timeTmp = engine::Time::time();
}

void AnimalCharacter::PlayMoveAnimation(float magnitude) {
  if (animator) animator->SetInteger("StateAnimation", magnitude > 0.4f ? 1 : 0);
}
