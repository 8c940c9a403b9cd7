#pragma once
// Where a spawner puts the next object: its own point moved by a whole random step in x and z
// within half its scale on that axis, then dropped onto the ground below when there is any.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace spawn_area {

inline engine::Vector3 Point(const engine::Transform* t, bool onGround, const engine::Vector3& groundOffset) {
  const engine::Vector3 scale = t->localScale();
  const int hx = static_cast<int>(std::floor(scale.x * 0.5f)), hz = static_cast<int>(std::floor(scale.z * 0.5f));
  engine::Vector3 point = t->position();
  point.x += static_cast<float>(engine::Random::RangeI(-hx, hx));
  point.z += static_cast<float>(engine::Random::RangeI(-hz, hz));
  if (!onGround) return point;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(point, engine::Vector3::down(), &hit, 1000)) return hit.point + groundOffset;
  return point;
}

}  // namespace spawn_area
