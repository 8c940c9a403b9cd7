#pragma once
// The flee behaviour of a bot survivor: full acceleration away from the flee point; once the
// point has stayed beyond the panic distance for half a second the bot also drifts toward the
// world origin, so it does not run into a corner.
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

class Flee : public engine::Behaviour {
 public:
  float panicDist = 3.5f;
  float maxAcceleration = 10;
  float MoveSpeed = 3;
  float Timer = 0;

  engine::Vector3 GetSteering(const engine::Vector3& targetPosition);
  engine::Vector3 GiveMaxAccel(const engine::Vector3& v) const { return v.normalized() * maxAcceleration; }
};

// The per-step driver: flees the ghost the sensor last reported.
class FleeUnit : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Puck;
  engine::Ref<engine::Transform> target;

  void FixedUpdate() override;
};
