/*
 * Orders two colliders by distance from CompareTransform, with one shared helper behind the 2D and
 * 3D comparers.
 */
#include "party/hub/DistanceComparer.h"

namespace {

int CompareSquared(const engine::Vector3& from, const engine::Vector3& a, const engine::Vector3& b) {
  float da = (a - from).sqrMagnitude();
  float db = (b - from).sqrMagnitude();
  // Squares keep the order without a root: distances 2 and 3 compare as 4 < 9, giving -1.
  return da < db ? -1 : (da > db ? 1 : 0);
}

}  // namespace

int DistanceComparer::Compare(const engine::Collider2D* x, const engine::Collider2D* y) const {
  return CompareSquared(CompareTransform->position(), x->transform()->position(), y->transform()->position());
}

int DistanceComparer3D::Compare(const engine::Collider* x, const engine::Collider* y) const {
  return CompareSquared(CompareTransform->position(), x->transform()->position(), y->transform()->position());
}
