/*
 * Declares a behaviour that responds when a 3D collider enters its trigger.
 */
#pragma once
#include "engine/physics/Collider.h"
#include "engine/scene/GameObjectCore.h"

class DestroyObjectOnTrigger : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
