/*
 * Turns a map table into a scene: first a camera, then the objects through a builder, then way
 * points and spawn markers, which receive this scene kind's own components.
 */
#include "tests/content/ExampleMap.h"

#include "content/kit/Cameras.h"
#include "content/kit/MapBuilder.h"
#include "content/kit/WayPoints.h"
#include "engine/physics/Rigidbody.h"

namespace content::example {

void BuildExampleMap(std::string_view asset) {
  kit::MapTable table = kit::MapTable::Load(asset);
  kit::MainCamera({0, 10, -10}, {45, 0, 0});

  kit::MapBuilder builder;
  // Must be registered before Build, which looks builders up by kind. The mass falls back to 1.
  builder.On("crate", [](const kit::MapEntry& e, engine::Transform* parent) {
    engine::GameObject* go = kit::Box(kit::ToBoxDef(e, parent));
    go->AddComponent<engine::Rigidbody>()->mass = e.FloatOr("mass", 1);
    return go;
  });
  builder.Build(table);

  // Neighbours arrive already resolved to objects, so one pass suffices even for links to later
  // points.
  for (const kit::WayPointObject& point : kit::WayPoints(table.WayPoints())) {
    auto* node = point.object->AddComponent<WayPointNode>();
    for (engine::GameObject* neighbour : point.neighbours) node->nodes.emplace_back(neighbour);
  }
  for (const kit::MapEntry* spawn : table.All("Spawn")) {
    engine::GameObject* go = kit::Marker(spawn->name, spawn->position, nullptr, "Spawn", spawn->rotation);
    go->AddComponent<SpawnPoint>()->team = spawn->Text("team");
  }
}

}  // namespace content::example
