#pragma once
// Way points as plain records and as scene objects: a graph of named points, each listing its
// neighbours by name (edges are one-way unless both ends list each other). The game's own
// way-point component is filled from what WayPoints returns.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

namespace content::kit {

struct WayPointDef {
  std::string name;
  engine::Vector3 position = engine::Vector3();
  std::vector<std::string> neighbours = {};  // names of other way points, in order
};

// One authored way point: its object and its neighbours' objects, in the order listed.
struct WayPointObject {
  engine::GameObject* object = nullptr;
  std::vector<engine::GameObject*> neighbours;
};

// Creates a marker object per way point (named, tagged `tag`, under parent), then resolves the
// neighbour names. An unknown neighbour or a repeated way-point name is logged as an error and
// left out. Returns the way points in the order given.
std::vector<WayPointObject> WayPoints(const std::vector<WayPointDef>& defs, engine::Transform* parent = nullptr,
                                      std::string_view tag = "WayPoint");

}  // namespace content::kit
