/*
 * Changes its base class's graph search at three points: the layers that block the view of a
 * start, the goal, and the way points that may be walked back to. Way points are told apart by
 * object name, so renaming them changes routes.
 */
#include "arena/core/TankGraphPathFinding.h"

#include "arena/core/NameTables.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"

namespace Dunmarsh {

WayPointScript* TankGraphPathFinding::GetWayPointByName(const char* name) {
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(TagName::WAYPOINT))
    if (go->name == name) return go->GetComponent<WayPointScript>();
  return nullptr;
}

int TankGraphPathFinding::StartBlockMask() const {
  return (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR);
}

WayPointScript* TankGraphPathFinding::Goal() {
  WayPointScript* goal = GraphPathFinding::Goal();
  // Swapped only after the base has chosen; the goal becomes null if no tagged object is called
  // WayPoint6.
  if (goal && goal->gameObject()->name == "WayPoint7") {
    engine::Debug::Log("To small house");
    goal = GetWayPointByName("WayPoint6");
  }
  return goal;
}

bool TankGraphPathFinding::MayWalkBackTo(WayPointScript* wp) { return wp->gameObject()->name != "WayPoint7"; }

}  // namespace Dunmarsh
