#pragma once
// A turret that fires a pair of laser shots every ShootTime seconds; with IsNeedRotation it
// turns toward the nearest body its Sense reports and fires only while it has one.
#include <array>

#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObjectCore.h"

class TurrelScript : public engine::Behaviour {
 public:
  bool IsNeedRotation = false;
  engine::Ref<engine::GameObject> LaserPrefab;
  std::array<engine::Ref<engine::Transform>, 2> LaserTransform;
  float ShootTime = 1;
  engine::Ref<engine::GameObject> CheckTarget;  // carries the Sense
  engine::Ref<engine::Rigidbody2D> Puck;
  engine::Vector3 targetPosition;
  float ShhotTimer = 0;

  void Update() override;
  void FixedUpdate() override;
};
