#pragma once
// People: the player's own character and the human enemies. The player's hit points come from
// the skin shop's "Vida", an enemy's from VidaMaximaInimigo; a killed enemy counts for the kill
// mode, and a dead person drops its items and loses its save.
#include <cstdint>

#include "engine/prefs/Prefs.h"
#include "engine/scene/Routine.h"
#include "survival/world/CharacterSystem.h"

class CharacterLiving;
class Vida_EnemyBar;

class HumanCharacter : public CharacterSystem {
  ENGINE_MESSAGES(HumanCharacter, CharacterSystem, {"Invulneravel", &HumanCharacter::Invulneravel},
                  {"OnEquipChanged", &HumanCharacter::OnEquipChanged})

 public:
  engine::Ref<CharacterLiving> Vida;       // food and water of the object
  engine::Ref<CharacterSystem> Personagem;  // the object's own character
  engine::Ref<Vida_EnemyBar> BarraVida;     // health bar over the character, may be empty
  int32_t VidaMaximaInimigo = 100;          // hit points of an enemy (one byte)
  bool Inimigo = false;                     // this person is an enemy

  // Five seconds in which ray attacks do not resolve ("INVULNERAVEL" below 1).
  engine::Routine Invulneravel() {
    engine::Prefs::SetInt("INVULNERAVEL", 0);
    co_await engine::WaitForSeconds(5);
    engine::Prefs::SetInt("INVULNERAVEL", 1);
  }
  // The held item changed: its attack animation.
  void OnEquipChanged(int type);

  void SetEnable(bool enable) override;
  void OnKilled(int killer, int me, std::string killtype) override;
  void OnThisThingDead() override;
  void OnRespawn() override;
  void PlayAttackAnimation(bool attacking, int attacktype) override;
  void PlayMoveAnimation(float magnitude) override;

 protected:
  void SetupAwake() override;
  void StartStep() override;
  void FrameStep() override;
};
