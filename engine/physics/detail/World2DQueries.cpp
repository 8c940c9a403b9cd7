// Ray and overlap queries of the 2D world.
#include <algorithm>
#include <cmath>

#include "engine/physics/detail/World2D.h"
#include "engine/scene/GameObjectCore.h"

namespace engine::detail {

namespace {

// Box2D steers the ray by the returned value: -1 passes over the fixture, 1 goes on at full
// length, and a fraction cuts the ray there.
struct RayGather : b2RayCastCallback {
  const Physics2DSettings* settings = nullptr;
  int mask = ~0;
  bool all = false;
  struct Hit {
    Collider2DRec* collider;
    float fraction;
    b2Vec2 point, normal;
  };
  std::vector<Hit> hits;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2DRec* c = RecOf(f);
    if (!c || !c->alive || (f->IsSensor() && !settings->queriesHitTriggers)) return -1;
    // The layer picks one bit of the mask: layer 3 with mask 8 gives 8 >> 3 = 1, a match.
    if (!((mask >> (c->collider->gameObject()->layer & 31)) & 1)) return -1;
    if (all) {
      // A collider with several fixtures is reported once for each, so its nearest hit is kept.
      for (Hit& h : hits)
        if (h.collider == c) {
          if (fraction < h.fraction) h = {c, fraction, point, normal};
          return 1;
        }
      hits.push_back({c, fraction, point, normal});
      return 1;
    }
    // Fixtures come in no order of distance. Cutting the ray at each hit leaves just nearer ones
    // to be reported.
    if (hits.empty() || fraction < hits[0].fraction) hits.assign(1, {c, fraction, point, normal});
    return fraction;
  }
};

RaycastHit2D MakeHit(Collider2D* c, Vector2 point, Vector2 normal, float distance, float fraction) {
  RaycastHit2D h;
  h.point = point;
  h.normal = normal;
  h.distance = distance;
  h.fraction = fraction;
  h.collider = c;
  h.rigidbody = c->attachedRigidbody();
  h.transform = h.rigidbody ? h.rigidbody->transform() : c->transform();
  return h;
}

}  // namespace

// A zero direction or a negative distance gives no hits. The distance is in world units whatever
// the length of the direction, which is normalised first.
std::vector<RaycastHit2D> World2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int mask,
                                           bool all) {
  Flush();
  std::vector<RaycastHit2D> out;
  Vector2 dir = direction.normalized();
  if (dir == Vector2::zero() || distance < 0) return out;
  // An endless ray ends beyond the farthest fixture, which keeps the fractions precise.
  float length = distance;
  if (!std::isfinite(length) || length > 1e5f) {
    const b2AABB& box = Extent();
    // Measures to the farthest corner of the extent. From the origin, a box from (-10, -5) to (30,
    // 5) gives dx 30 and dy 5, so the ray is about 31.4 long.
    float dx = std::max(std::abs(box.lowerBound.x - origin.x), std::abs(box.upperBound.x - origin.x));
    float dy = std::max(std::abs(box.lowerBound.y - origin.y), std::abs(box.upperBound.y - origin.y));
    length = std::min(length, std::sqrt(dx * dx + dy * dy) + 1.0f);
  }
  // Fractions refer to the distance asked for, even if the ray was shortened. An infinite distance
  // has no fractions, so the shortened length takes its place.
  float scale = std::isfinite(distance) ? distance : length;
  std::vector<Collider2D*> inside;
  // Box2D's ray does not report a circle or polygon it starts inside. Those colliders are found by
  // a point test and reported at distance 0, with the normal facing back along the ray.
  if (settings_.queriesStartInColliders) inside = OverlapPoint(origin, mask, !all);
  for (Collider2D* c : inside) out.push_back(MakeHit(c, origin, -dir, 0, 0));
  if (!all && !out.empty()) return out;
  // Box2D asserts that a ray has some length, so a zero distance yields just the colliders around
  // the origin.
  if (length > 0) {
    RayGather gather;
    gather.settings = &settings_;
    gather.mask = mask;
    gather.all = all;
    world_->RayCast(&gather, B2(origin), B2(origin + dir * length));
    for (const auto& h : gather.hits) {
      if (std::find(inside.begin(), inside.end(), h.collider->collider) != inside.end()) continue;
      float d = h.fraction * length;
      out.push_back(MakeHit(h.collider->collider, V2(h.point), V2(h.normal), d, scale > 0 ? d / scale : 0));
    }
  }
  // Hits at equal distance are ordered by instance id, so the result does not depend on the order
  // in which the tree was walked.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
  if (!all && out.size() > 1) out.resize(1);
  return out;
}

// Worked out again when marked dirty. With no enabled fixture it is an empty box at the origin.
const b2AABB& World2D::Extent() {
  if (!extentDirty_) return extent_;
  extentDirty_ = false;
  extent_.lowerBound.Set(0, 0);
  extent_.upperBound.Set(0, 0);
  bool first = true;
  for (const auto& c : colliders_)
    for (b2Fixture* f : c->fixtures) {
      if (!f->GetBody()->IsEnabled()) continue;  // out of the broad phase: no bounds
      if (first) extent_ = f->GetAABB(0);
      else extent_.Combine(f->GetAABB(0));
      first = false;
    }
  return extent_;
}

// Boxes give the candidates and the exact shape test decides. Results are sorted by id, so
// firstOnly returns the lowest id and not the nearest collider.
std::vector<Collider2D*> World2D::Overlap(const b2Shape& shape, const b2Transform& pose, int mask, bool firstOnly) {
  Flush();
  b2AABB box;
  shape.ComputeAABB(&box, pose, 0);
  Gather gather;
  world_->QueryAABB(&gather, box);
  std::vector<Collider2DRec*> found;
  for (b2Fixture* f : gather.found) {
    Collider2DRec* c = RecOf(f);
    if (!c || !c->alive || !f->GetBody()->IsEnabled() || (f->IsSensor() && !settings_.queriesHitTriggers)) continue;
    if (!((mask >> (c->collider->gameObject()->layer & 31)) & 1)) continue;
    // Another fixture of this collider has already matched, so the shape test is spared.
    if (std::find(found.begin(), found.end(), c) != found.end()) continue;
    if (b2TestOverlap(&shape, 0, f->GetShape(), 0, pose, f->GetBody()->GetTransform())) found.push_back(c);
  }
  std::sort(found.begin(), found.end(), [](Collider2DRec* a, Collider2DRec* b) { return a->id < b->id; });
  if (firstOnly && found.size() > 1) found.resize(1);
  std::vector<Collider2D*> out;
  for (Collider2DRec* c : found) out.push_back(c->collider);
  return out;
}

std::vector<Collider2D*> World2D::OverlapPoint(const Vector2& point, int mask, bool firstOnly) {
  Flush();
  b2AABB box;
  // The tiny box just gathers candidates; TestPoint decides. Box2D's edge and chain shapes contain
  // no points, so they are not found here.
  box.lowerBound = B2(point - Vector2(1e-4f, 1e-4f));
  box.upperBound = B2(point + Vector2(1e-4f, 1e-4f));
  Gather gather;
  world_->QueryAABB(&gather, box);
  std::vector<Collider2DRec*> found;
  for (b2Fixture* f : gather.found) {
    Collider2DRec* c = RecOf(f);
    if (!c || !c->alive || !f->GetBody()->IsEnabled() || (f->IsSensor() && !settings_.queriesHitTriggers)) continue;
    if (!((mask >> (c->collider->gameObject()->layer & 31)) & 1)) continue;
    if (std::find(found.begin(), found.end(), c) == found.end() && f->TestPoint(B2(point))) found.push_back(c);
  }
  std::sort(found.begin(), found.end(), [](Collider2DRec* a, Collider2DRec* b) { return a->id < b->id; });
  if (firstOnly && found.size() > 1) found.resize(1);
  std::vector<Collider2D*> out;
  for (Collider2DRec* c : found) out.push_back(c->collider);
  return out;
}

// Asks the collider's own fixtures directly, so neither a layer mask nor the trigger setting
// applies.
bool World2D::ColliderOverlapsPoint(const Collider2D& c, const Vector2& point) {
  Flush();
  Collider2DRec* rec = c.rec_.get();
  if (!rec) return false;
  for (b2Fixture* f : rec->fixtures)
    if (f->TestPoint(B2(point))) return true;
  return false;
}

}  // namespace engine::detail
