#pragma once
// An editor drawing of a closed path through the object's children; nothing at run time.
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/GameObjectCore.h"

class PathWay : public engine::Behaviour {
 public:
  engine::Color lineColor;
  std::vector<engine::Ref<engine::Transform>> nodes;
};
