#pragma once
// A bot's 2D target sensor: every frame, the nearest collider of CheckLayers within
// checkRadius of the sensor; its object becomes Puck. Puck keeps its last value while nothing
// is found (and reads empty once that object is gone). The scene keeps the bot's own colliders
// off CheckLayers: the circle holds them, so they would always come first.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObjectCore.h"

class GameObjectSens : public engine::Behaviour {
 public:
  float checkRadius = 0;
  engine::LayerMask CheckLayers;
  engine::Ref<engine::GameObject> Puck;
  std::vector<engine::Ref<engine::Collider2D>> Colliders;  // this frame's hits, nearest first

  void Update() override;
};
