#pragma once
// A path follower of the sea: it steers toward its current node with its right side, pushes
// on while slow and moves on to the next node (back to the first after the last) within 4.5
// units. A ship leaves at the finish area.
#include <vector>

#include "engine/scene/GameObjectCore.h"

class SharkScript : public engine::Behaviour {
 public:
  bool IsShip = false;
  bool IsBats = false;
  engine::Ref<engine::Transform> Path;
  std::vector<engine::Ref<engine::Transform>> nodes;
  int curnode = 0;
  float speed = 5;
  float MaxSpeed = 5;
  float MoveSpeed = 0;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
