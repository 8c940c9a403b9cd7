#pragma once
// Animals and the other beasts of the AI: hit points from VidaMaximaInimigo, a bite in a cone
// in front, and a short stand after each attack starts.
#include <cstdint>

#include "survival/world/CharacterSystem.h"

class Vida_EnemyBar;

class AnimalCharacter : public CharacterSystem {
  ENGINE_MESSAGES(AnimalCharacter, CharacterSystem, {"DoAttack", &AnimalCharacter::DoAttack})

 public:
  float DamageDirection = 0.5f;       // cosine limit of the bite's cone
  float Force = 70;                   // length of the bite's direction vector
  float StandAttackDuration = 0.5f;   // how long it stands after an attack starts
  float timeTmp = 0;                  // when the last attack started
  engine::Ref<CharacterSystem> Personagem;
  engine::Ref<Vida_EnemyBar> BarraVida;  // health bar over the beast, may be empty
  int32_t VidaMaximaInimigo = 100;

  // The bite: a melee cone in front.
  void DoAttack();
  void Leap() {}
  void AfterAttack() {}

  void SetEnable(bool enable) override;
  void OnThisThingDead() override;
  void PlayAttackAnimation(bool attacking, int attacktype) override;
  void PlayMoveAnimation(float magnitude) override;

 protected:
  void SetupAwake() override;
  void StartStep() override;
  void FrameStep() override;
};
