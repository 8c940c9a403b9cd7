/*
 * Fits the general character to people, mostly by adding steps around the CharacterSystem
 * versions. StartStep sets the maximum hit points according to Inimigo, FrameStep passes movement
 * and health on to the animator and the bar, and the death and respawn methods deal with saved
 * data and items. Animator and bar are optional and are checked before use.
 */
#include "survival/world/HumanCharacter.h"

#include <algorithm>

#include "engine/net/NetworkBehaviour.h"
#include "survival/manage/Vida_EnemyBar.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterItemDroper.h"
#include "survival/world/CharacterLiving.h"
#include "survival/world/ItemDropAfterDead.h"

void HumanCharacter::SetupAwake() {
  CharacterSystem::SetupAwake();
  Vida = GetComponent<CharacterLiving>();
  Personagem = this;
}

void HumanCharacter::StartStep() {
  if (!Inimigo) {
    // The skin shop's life; until a skin was chosen the character keeps its own.
    const int life = std::clamp(engine::Prefs::GetInt("Vida", HPmax), 0, 255);
    // The stored value was clamped to what one byte can hold, so 300 becomes 255 here.
    HPmax = static_cast<uint8_t>(life);
    // Sent only from the side that owns the character. The command carries what lies above 100,
    // and never a negative amount: a life of 150 sends 50, one of 80 sends 0.
    if (CharacterLiving* living = Vida.get(); living && (isLocalPlayer() || hasAuthority()))
      engine::CmdSend(living, "CmdHealthUpdate", static_cast<uint8_t>(std::max(life - 100, 0)));
  } else {
    HPmax = static_cast<uint8_t>(std::clamp(VidaMaximaInimigo, 0, 255));
    // HPmax is set on every machine, but the networked hit points are written by the server alone.
    if (isServer()) NetworkHP(HPmax);
  }
  if (animator) animator->SetInteger("Shoot_Type", AttackType);
  // The base step runs last, when HPmax already has its final value.
  CharacterSystem::StartStep();
}

void HumanCharacter::FrameStep() {
  if (animator) animator->SetInteger("BodyState", MovementIndex);
  if (Vida_EnemyBar* bar = BarraVida.get()) bar->UpdateBarra(HP.get(), HPmax);
  CharacterSystem::FrameStep();
}

void HumanCharacter::SetEnable(bool enable) {
  SwitchControls(enable);
  CharacterSystem::SetEnable(enable);
}

void HumanCharacter::OnKilled(int killer, int me, std::string killtype) {
  // A missing LevelMode reads as 0, so kills of enemies count unless another mode was stored.
  if (CompareTag("Enemy") && engine::Prefs::GetInt("LevelMode", 0) == 0)
    engine::Prefs::AddInt("KillEnemyNum", 1);
  CharacterSystem::OnKilled(killer, me, killtype);
}

void HumanCharacter::OnThisThingDead() {
  // A NetID of -1 skips the removal of character data; the drops below do not depend on it.
  if (NetID != -1) RemoveCharacterData();
  if (auto* droper = GetComponent<CharacterItemDroper>()) droper->DropItem();
  // This drop happens on the server only, while the CharacterItemDroper above is called wherever
  // this method runs.
  if (isServer())
    if (auto* loot = GetComponent<ItemDropAfterDead>()) loot->DropItem();
}

void HumanCharacter::OnRespawn() {
  if (CharacterInventory* items = inventory.get()) items->SetupStarterItem();
  alreadyDead = false;
}

void HumanCharacter::OnEquipChanged(int type) {
  if (animator) animator->SetInteger("Shoot_Type", type);
}

void HumanCharacter::PlayAttackAnimation(bool attacking, int attacktype) {
  if (!animator || !attacking) return;
  animator->SetTrigger("Shoot");
  animator->SetInteger("Shoot_Type", attacktype);
}

void HumanCharacter::PlayMoveAnimation(float magnitude) {
  if (!animator) return;
  // The player's animator is driven by Velocity alone. Others switch Run on while moving, and have
  // Velocity written only when they stop.
  if (CompareTag("Player")) {
    animator->SetFloat("Velocity", magnitude);
  } else if (magnitude > 0) {
    animator->SetBool("Run", true);
  } else {
    animator->SetFloat("Velocity", magnitude);
    animator->SetBool("Run", false);
  }
}
