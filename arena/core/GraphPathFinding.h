#pragma once
// Depth-first route search over the scene's waypoint graph, from the nearest waypoint the enemy
// can see to the player's nearest visible waypoint. The open stack is capped at 100 waypoints
// and a route at 31.
#include <memory>
#include <vector>

#include "arena/core/IPathFinding.h"
#include "arena/core/WayPointScript.h"

namespace Dunmarsh {

class GraphPathFinding : public IPathFinding {
 public:
  static constexpr int kOpenLimit = 101;
  static constexpr int kRouteLimit = 31;

  const WayPointRoute* FindPath(const engine::Vector3& enemyPos, const engine::Vector3& playerPos) override;
  engine::Transform* GetNextWayPoint(const engine::Vector3& enemyPos, const engine::Vector3& playerPos) override;
  void ClearPath() override;
  bool HavePath() const override;
  void PopNode() override;

  // The route from `from` to `to` along the neighbour lists; only `to` when it cannot be reached.
  WayPointRoute SearchPath(WayPointScript* from, WayPointScript* to);
  const WayPointRoute* Path() const { return path.get(); }

 protected:
  // The waypoint nearest `enemyPos` in sight through the layers of `blockMask`; null for none.
  static WayPointScript* NearestVisible(const engine::Vector3& enemyPos, int blockMask);
  // The goal of a search: the player's nearest visible waypoint.
  virtual WayPointScript* Goal();
  // False stops the backward walk before `wp` (the variant keeps out of one waypoint).
  virtual bool MayWalkBackTo(WayPointScript* /*wp*/) { return true; }
  virtual int StartBlockMask() const;

  std::vector<WayPointScript*> openStack, closeStack;
  std::unique_ptr<WayPointRoute> path;
};

}  // namespace Dunmarsh
