#pragma once
// The ball: pushed away from the players it meets, and a goal for the other side when it rolls
// into a team's goal ("RedTeam" is Red's goal).
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObjectCore.h"

class SoccerGameController;

class BallScript : public engine::Behaviour {
 public:
  float force = 5;
  engine::Ref<SoccerGameController> SGC;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
