/*
 * Fits the inherited box to the terrain data, before the base class enables the collider.
 */
#include "engine/physics/TerrainCollider.h"

namespace engine {

void TerrainCollider::Refresh() {
  Vector3 span = terrainData ? terrainData->size : Vector3(1, 1, 1);
  size = Vector3(span.x, 1, span.z);
  // With a height of 1, a centre at -0.5 puts the top at y 0. A span of 100 centres x at 50, so
  // the box starts at the object's corner.
  center = Vector3(span.x / 2, -0.5f, span.z / 2);
}

void TerrainCollider::OnEnable() {
  Refresh();
  BoxCollider::OnEnable();
}

}  // namespace engine
