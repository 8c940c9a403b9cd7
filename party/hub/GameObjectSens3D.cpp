/*
 * Queries a sphere each frame, sorts the hits by distance and publishes them.
 */
#include "party/hub/GameObjectSens3D.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "party/hub/DistanceComparer.h"

void GameObjectSens3D::Update() {
  std::vector<engine::Collider*> hits =
      engine::Physics::OverlapSphere(transform()->position(), checkRadius, CheckLayers);
  std::sort(hits.begin(), hits.end(), DistanceComparer3D(transform()));
  Colliders.assign(hits.begin(), hits.end());
  // An empty result leaves Puck alone, though Colliders is already cleared.
  if (!hits.empty()) Puck = hits.front()->gameObject();
}
