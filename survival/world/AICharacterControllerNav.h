#pragma once
// The AI brain that walks on the navigation mesh: it thinks AIUpdateRate times a second on the
// server, hands its agent the goal, and lets far-away enemies synchronise less often.
#include "engine/physics/NavMeshAgent.h"
#include "survival/world/AIBrain.h"

class AICharacterControllerNav : public AIBrain {
 public:
  AICharacterControllerNav() = default;
  AICharacterControllerNav(const AICharacterControllerNav&) = default;

  float AIUpdateRate = 8;  // thinking steps per second
  float SyncDistance = 10;  // a player nearer than this makes the enemy synchronise often
  engine::Ref<engine::NavMeshAgent> navAgent;
  float timeTmp = 0;

  void Start() override;
  void Update() override;
};
