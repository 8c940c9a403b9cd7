#pragma once
// The ninja's box pick-up (on its head): a rocket box it touches is taken, its spawn point
// freed, and the rocket template fired from where the ninja is.
#include "engine/physics/Collider.h"
#include "engine/scene/GameObjectCore.h"

class ChildScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Rocket;  // template
  engine::Ref<engine::GameObject> Spark;   // template

  void OnTriggerEnter(engine::Collider& other) override;
};
