/*
 * Adds the player's part to the base character's start, frame and death steps, each time before
 * calling the base, and turns attacks and movement into animator parameters.
 */
#include "survival/world/PlayerCharacter.h"

#include "survival/world/CharacterItemDroper.h"


void PlayerCharacter::StartStep() {
  DestroyOnDead = false;
  if (animator) animator->SetInteger("Shoot_Type", AttackType);
  CharacterSystem::StartStep();
}

void PlayerCharacter::FrameStep() {
  if (animator) animator->SetInteger("UpperState", 1);
  CharacterSystem::FrameStep();
}

void PlayerCharacter::OnThisThingDead() {
  // A NetID of -1 skips the removal of the character data; the items drop in either case, before
  // the base handles the death.
  if (NetID != -1) RemoveCharacterData();
  if (auto* droper = GetComponent<CharacterItemDroper>()) droper->DropItem();
  CharacterSystem::OnThisThingDead();
}

void PlayerCharacter::PlayAttackAnimation(bool attacking, int attacktype) {
  if (!animator || !attacking) return;
  animator->SetTrigger("Shoot");
  animator->SetInteger("Shoot_Type", attacktype);
}

void PlayerCharacter::PlayMoveAnimation(float magnitude) {
  // The moving state needs a magnitude above 0.4, so exactly 0.4 still shows the standing one.
  if (animator) animator->SetInteger("LowerState", magnitude > 0.4f ? 1 : 0);
}
