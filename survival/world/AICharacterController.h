#pragma once
// The simple AI brain: walks straight at its goal through the character motor, jumping when
// something stands right in front of it. It thinks every frame on the server.
#include "survival/world/AIBrain.h"

class AICharacterController : public AIBrain {
 public:
  AICharacterController() = default;
  AICharacterController(const AICharacterController&) = default;

  float jumpTemp = 0;
  float jumpTime = 0;
  float JumpRate = 20;

  void AIDoAttack() { Attack(PositionTarget); }

  void Start() override;
  void Update() override;
};
