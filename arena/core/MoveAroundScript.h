#pragma once
// Patrols between two points at 10 units a second.
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class MoveAroundScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> pointA, pointB;
  engine::Ref<engine::GameObject> target;  // with none set away from both points it stays put
  void Update() override;
};
