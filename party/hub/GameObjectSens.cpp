/*
 * Queries a flat circle each frame, sorts the hits by distance and publishes them.
 */
#include "party/hub/GameObjectSens.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "party/hub/DistanceComparer.h"

void GameObjectSens::Update() {
  engine::Vector3 p = transform()->position();
  std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapCircleAll({p.x, p.y}, checkRadius, CheckLayers);
  std::sort(hits.begin(), hits.end(), DistanceComparer(transform()));
  Colliders.assign(hits.begin(), hits.end());
  // Taken after the sort, so the front hit is the nearest.
  if (!hits.empty()) Puck = hits.front()->gameObject();
}
