#pragma once
// A node of a battle's waypoint graph: a scene object tagged "WayPoint" listing the waypoints
// it leads to. Edges are one-way unless both ends list each other. `parent` is scratch space
// of the path search, meaningful only during one planning call.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class WayPointScript : public engine::Behaviour {
 public:
  std::vector<engine::Ref<WayPointScript>> nodes;
  engine::Ref<WayPointScript> parent;
};
