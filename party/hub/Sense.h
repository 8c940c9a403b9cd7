#pragma once
// The ball and target sensor of the soccer bots, the bumper-car paddles and the party turret:
// like GameObjectSens, but Puck is the nearest collider's 2D rigid body.
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObjectCore.h"

class Sense : public engine::Behaviour {
 public:
  float checkRadius = 0;
  engine::LayerMask CheckLayers;
  engine::Ref<engine::Rigidbody2D> Puck;  // kept while nothing is seen

  void Update() override;
};
