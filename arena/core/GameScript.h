#pragma once
// The battle driver on the battle scene's object "GameApp": it creates the battle when it
// starts and advances it once per frame with the frame's scaled time.
#include "engine/scene/Component.h"

class GameScript : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  float lastUpdateTime = 0;  // game time when the battle was created
  float deltaTime = 0;       // the time handed to the next step
};
