#pragma once
// An enemy's path finder: answers the next waypoint to walk to when the player is out of sight.
// A route is a stack of waypoint transforms, the first one to walk to on top, the goal at the
// bottom.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Dunmarsh {

using WayPointRoute = std::vector<engine::Ref<engine::Transform>>;  // back() is the top

class IPathFinding {
 public:
  virtual ~IPathFinding() = default;
  // Plans a new route and answers it (null when none was ever planned).
  virtual const WayPointRoute* FindPath(const engine::Vector3& enemyPos, const engine::Vector3& playerPos) = 0;
  // The waypoint to walk to next, planning when there is no route; null when none is found.
  virtual engine::Transform* GetNextWayPoint(const engine::Vector3& enemyPos, const engine::Vector3& playerPos) = 0;
  virtual void ClearPath() = 0;
  virtual bool HavePath() const = 0;
  // Drops the top waypoint (the one just reached), if any.
  virtual void PopNode() = 0;
};

}  // namespace Dunmarsh
