#pragma once
// A rocket released by a paint-game rocket box: it leaves the box's template, flies along its
// right axis and stuns the first player it touches (dizzy stars on it, a small explosion where
// the rocket was); gone after its lifetime.
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObjectCore.h"

class RocketScript : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::GameObject> SmallExplosion, DizzyStars;
  float LifeTime = 10;
  float Speed = 9;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
