#pragma once
// A pick-up: it settles 1 m above the floor, bobs and spins, and is collected by the player.
#include "arena/core/Player.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class ItemScript : public engine::Behaviour {
 public:
  Dunmarsh::ItemType itemType = Dunmarsh::ItemType::Hp;
  engine::Vector3 rotationSpeed{0, 45, 0};  // degrees per second
  bool enableUpandDown = true;
  float moveSpeed = 0.2f;  // metres per second
  float HighPos = 1.2f;    // above the floor
  float LowPos = 1;
  float floorY = 10000.1f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool moveUp = false;
  float deltaTime = 0;
};
