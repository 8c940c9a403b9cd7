#pragma once
// A waypoint path made of the child objects of its object. The waypoint list is stored with
// the scene: CollectPath builds it from the hierarchy when the path is authored.
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/GameObjectCore.h"

class TransformPathScript : public engine::Behaviour {
 public:
  engine::Color RayColor = engine::Color(1, 0.92f, 0.016f, 1);
  std::vector<engine::Ref<engine::Transform>> path_objs;
  std::vector<engine::Ref<engine::Transform>> theArray;

  // Every active transform below the path object, depth first, in hierarchy order.
  void CollectPath();
};
