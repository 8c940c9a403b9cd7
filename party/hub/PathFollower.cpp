/*
 * Advances an object along a closed loop of waypoints, one step per Follow call, with
 * CurrentWayPointID carrying the progress between calls.
 */
#include "party/hub/PathFollower.h"

#include "engine/core/Clock.h"

void PathFollower::Follow() {
  if (!PathToFollow) return;
  const auto& path = PathToFollow->path_objs;
  int count = static_cast<int>(path.size());
  if (count == 0) return;
  // A scene value outside the path starts again at the first waypoint.
  if (CurrentWayPointID < 0 || CurrentWayPointID >= count) CurrentWayPointID = 0;
  const auto& waypoint = path[static_cast<size_t>(CurrentWayPointID)];
  // An empty waypoint slot holds the object here, because the index does not advance past it.
  if (!waypoint) return;
  engine::Vector3 w = waypoint->position();
  engine::Vector3 p = transform()->position();
  float d = engine::Vector3::Distance(w, p);
  transform()->SetPosition(engine::Vector3::MoveTowards(p, w, speed * engine::Time::deltaTime()));
  if (d <= ReachDistance) ++CurrentWayPointID;
  if (CurrentWayPointID >= count) CurrentWayPointID = 0;
}
