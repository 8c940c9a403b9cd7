#pragma once
// The objects of the scene that carry one tag, gathered for the AI brains.
#include <string>
#include <vector>

#include "engine/scene/GameObjectCore.h"

class TargetCollector {
 public:
  explicit TargetCollector(const std::string& tag) { SetTarget(tag); }

  std::vector<engine::Ref<engine::GameObject>> Targets;
  bool IsActive = false;  // someone asked for this tag since the last refresh

  // Gathers the active objects with that tag, in scene order.
  void SetTarget(const std::string& tag);
  void Clear() { Targets.clear(); }
};
