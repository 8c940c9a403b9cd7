/*
 * Polls a physics circle every frame and passes the nearest hit's body on through Puck.
 */
#include "party/hub/Sense.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "party/hub/DistanceComparer.h"

void Sense::Update() {
  engine::Vector3 p = transform()->position();
  std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapCircleAll({p.x, p.y}, checkRadius, CheckLayers);
  // With no hits, min_element would return end(), which must not be dereferenced below.
  if (hits.empty()) return;
  auto nearest = std::min_element(hits.begin(), hits.end(), DistanceComparer(transform()));
  Puck = (*nearest)->attachedRigidbody();
}
