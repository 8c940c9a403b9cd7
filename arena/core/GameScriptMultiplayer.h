#pragma once
// The networked variant of the battle driver: as GameScript, and the player's object gets the
// legacy network components.
#include "engine/scene/Component.h"

class GameScriptMultiplayer : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  float lastUpdateTime = 0;
  float deltaTime = 0;
};
