#pragma once
// A thrown star: it leaves its parent, flies off along its right side at Speed and bursts on
// the first thing it hits, or goes after LifeTime.
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectCore.h"

class ShurikanScript : public engine::Behaviour {
 public:
  float Speed = 20;
  float LifeTime = 10;
  engine::Ref<engine::GameObject> SmallExplosion;  // template
  engine::Ref<engine::Rigidbody> rb;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};
