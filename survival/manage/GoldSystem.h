#pragma once
// The local player's gold and time-alive displays; it also hands the gun bought in the shop to
// a new character, one second into its life.
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Routine.h"

class CharacterInventory;
class HumanCharacter;

class GoldSystem : public engine::Behaviour {
 public:
  bool comecou = false;  // the timer and displays have started
  float TempoVivo = 0;   // seconds alive in this life
  engine::Ref<engine::GameObject> Tempo;  // "TempoTexto"
  engine::Ref<engine::GameObject> Gold;   // "GoldTexto"
  engine::Ref<HumanCharacter> Vida;
  bool zerar = false;  // restart the timer on the next frame
  engine::Ref<CharacterInventory> Inventario;

  engine::Routine TempoComecar();

  void Awake() override;
  void Update() override;

 private:
  void Rescue();
};
