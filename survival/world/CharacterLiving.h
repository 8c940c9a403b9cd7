#pragma once
// Food and water of the characters that get hungry and thirsty (the player characters). The
// server lowers them on timers and hurts the character while either is empty; eating, drinking
// and healing raise them. Both values reach every client as synchronised variables.
#include <cstdint>

#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/Object.h"

class CharacterSystem;

class CharacterLiving : public engine::NetworkBehaviour {
  ENGINE_MESSAGES(CharacterLiving, engine::NetworkBehaviour, {"stomachUpdate", &CharacterLiving::stomachUpdate},
                  {"hungryUpdate", &CharacterLiving::hungryUpdate},
                  {"thirstilyUpdate", &CharacterLiving::thirstilyUpdate}, {"Respawn", &CharacterLiving::Respawn})
  ENGINE_NETWORK_CALLS(CharacterLiving, engine::NetworkBehaviour,
                       engine::NetCommand("CmdEatUpdate", &CharacterLiving::CmdEatUpdate),
                       engine::NetCommand("CmdDrinkUpdate", &CharacterLiving::CmdDrinkUpdate),
                       engine::NetCommand("CmdHealthUpdate", &CharacterLiving::CmdHealthUpdate))

 public:
  engine::SyncVar<uint8_t> Hungry{this, 100};  // food value
  uint8_t HungryMax = 100;
  engine::SyncVar<uint8_t> Water{this, 100};  // water value
  uint8_t WaterMax = 100;
  engine::Ref<CharacterSystem> character;  // on the same object, taken at start

  // Ask the server to raise food, water or the character's hit points by num (saturating at
  // 255; the per-frame clamps then cut to the maxima).
  void Eating(uint8_t num);
  void Drinking(uint8_t num);
  void Healing(uint8_t num);
  // Receiver of "Respawn": food and water full again.
  void Respawn();

  // The repeating timers; they act only on the server.
  void stomachUpdate();    // every second: 2 damage without water, 1 without food
  void hungryUpdate();     // every 15 s: food - 1
  void thirstilyUpdate();  // every 10 s: water - 1

  void CmdEatUpdate(uint8_t num);
  void CmdDrinkUpdate(uint8_t num);
  void CmdHealthUpdate(engine::NetworkConnection* from, uint8_t num);

  void Start() override;
  void Update() override;
};
