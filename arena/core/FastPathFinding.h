#pragma once
#include "arena/core/IPathFinding.h"

namespace Dunmarsh {

// The Tank's finder in "Dunmarsh_Arena", where it follows the loop points instead: finds nothing.
class FastPathFinding : public IPathFinding {
 public:
  const WayPointRoute* FindPath(const engine::Vector3&, const engine::Vector3&) override { return nullptr; }
  engine::Transform* GetNextWayPoint(const engine::Vector3&, const engine::Vector3&) override { return nullptr; }
  void ClearPath() override {}
  bool HavePath() const override { return false; }
  void PopNode() override {}
};

}  // namespace Dunmarsh
