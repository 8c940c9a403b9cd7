#pragma once
// A map kind that places a probe: a marker carrying only that probe.
#include "content/kit/MapTable.h"
#include "content/kit/Shapes.h"
#include "engine/scene/GameObjectCore.h"

namespace content {

template <class Probe>
engine::GameObject* ProbeMarker(const kit::MapEntry& e, engine::Transform* parent) {
  engine::GameObject* go = kit::Marker(e.name, e.position, parent, e.tag);
  go->AddComponent<Probe>();
  return go;
}

}  // namespace content
