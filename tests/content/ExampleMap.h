#pragma once
// A scene kind as a game helper writes one: a builder that reads the scene's map table and adds
// the kind's own components. Serves the kit's tests.
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

namespace content::example {

// The kind's way-point component, filled from the table's links.
class WayPointNode : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> nodes;
};

// The kind's spawn component.
class SpawnPoint : public engine::Behaviour {
 public:
  std::string team;
};

// Builds the map table of that asset name into the scene being authored.
void BuildExampleMap(std::string_view asset);

}  // namespace content::example
