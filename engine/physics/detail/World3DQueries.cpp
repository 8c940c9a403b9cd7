// Ray, sweep and overlap queries of the 3D world.
#include <algorithm>
#include <cmath>

#include "engine/physics/detail/World3D.h"
#include "engine/scene/GameObjectCore.h"

namespace engine::detail {
namespace {

// The user pointer of a collision object is read as its BodyRec. A null object and an object
// without a record both give null, so callers need only one check.
BodyRec* RecOf(const btCollisionObject* o) { return o ? static_cast<BodyRec*>(o->getUserPointer()) : nullptr; }

// Which objects a query looks at: layers (per collider for compounds, at the hit), triggers, and
// the body left out (a wheel's own car).
struct QueryFilter {
  // All 32 bits set, so InMask accepts each layer.
  int mask = ~0;
  bool triggers = true;
  const BodyRec* exclude = nullptr;
  // Runs per object before any shape is tested. A compound passes whatever the mask says, because
  // its colliders may sit on different layers; the mask is then applied to the child actually hit,
  // in Collector::Add and OverlapCallback.
  bool Wants(const btBroadphaseProxy* proxy) const {
    const BodyRec* b = RecOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // The empty check has to come before colliders[0] is read below.
    if (!b || b == exclude || b->colliders.empty()) return false;
    if (b->kind == BodyKind::Trigger && !triggers) return false;
    return b->compound || InMask(mask, *b->colliders[0]);
  }
};

// One hit along the query's segment. The fraction runs from 0 at the start to 1 at the end and
// means nothing without the segment's length, which ToHit needs to make a distance of it.
struct Found {
  ColliderRec* collider;
  btScalar fraction;
  btVector3 normal;
  btVector3 point;
  int order = 0;  // of its object among the broad phase's finds (a nearest ray's tie-break)
};

// Keeps the nearest hit, or the nearest hit of every collider.
struct Collector {
  const World3D* world;
  QueryFilter filter;
  bool all = false;
  // A null collider marks "nothing hit yet"; 1 is the end of the segment.
  Found best{nullptr, 1, {}, {}};
  std::vector<Found> hits;  // all hits, when asked for
  int current = 0;          // the order of the object being tested
  // Returns the fraction beyond which the query may stop looking.
  btScalar Add(const btCollisionObject* object, int child, btScalar fraction, const btVector3& normal,
               const btVector3& point, btScalar closest) {
    // The child is the index from Bullet's shape info, or -1 when there is none.
    ColliderRec* c = world->ColliderAt(object, child);
    // A rejected hit returns the old limit, so it does not hide colliders behind it.
    if (!c || !c->alive || !InMask(filter.mask, *c)) return closest;
    if (all) {
      // Bullet may report one collider several times. Its nearest hit stays, and the limit is
      // never shortened, so the query goes on to whatever lies behind.
      for (Found& f : hits)
        if (f.collider == c) {
          if (fraction < f.fraction) f = {c, fraction, normal, point};
          return closest;
        }
      hits.push_back({c, fraction, normal, point});
      return closest;
    }
    // On equal fractions the object found earlier wins: after a hit at 0.4 from order 3, one at
    // 0.4 from order 1 replaces it. Sweeps leave `current` at 0, so there the first of two equal
    // hits stays.
    if (!best.collider || fraction < best.fraction || (fraction == best.fraction && current < best.order)) {
      best = {c, fraction, normal, point, current};
      return fraction;
    }
    return closest;
  }
  bool empty() const { return all ? hits.empty() : best.collider == nullptr; }
};

// Feeds Bullet's ray results to a Collector. `out`, `from` and `to` must be set before the cast,
// since the hit point is interpolated between the two ends.
struct RayCallback : btCollisionWorld::RayResultCallback {
  Collector* out = nullptr;
  btVector3 from, to;
  bool needsCollision(btBroadphaseProxy* proxy) const override { return out->filter.Wants(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // A normal given in the object's own space is turned by its rotation only; a translation would
    // spoil a direction.
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    btVector3 dir = to - from;
    // A ray that starts inside a solid does not see it.
    if (r.m_hitFraction <= 0 && n.dot(dir) >= 0) return m_closestHitFraction;
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    btScalar f = out->Add(r.m_collisionObject, child, r.m_hitFraction, n.normalized(), from.lerp(to, r.m_hitFraction),
                          m_closestHitFraction);
    if (!out->empty()) m_collisionObject = r.m_collisionObject;
    // Bullet reads this field to bound the rest of the cast, so it has to follow the collector's
    // answer.
    m_closestHitFraction = f;
    return f;
  }
};

// The same bridge for a moving sphere.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  Collector* out = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override { return out->filter.Wants(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Colliders the sphere starts in are not reported.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    // Despite its name the hit point is already in world space, as Bullet's own closest-hit
    // callback treats it, so it is passed on without a transform.
    m_closestHitFraction = out->Add(r.m_hitCollisionObject, child, r.m_hitFraction, n.normalized(), r.m_hitPointLocal,
                                    m_closestHitFraction);
    return m_closestHitFraction;
  }
};

// Gathers the colliders that touch a probe object. Bullet calls addSingleResult once per contact
// point, not once per pair.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  const World3D* world = nullptr;
  QueryFilter filter;
  const btCollisionObject* probe = nullptr;
  std::vector<ColliderRec*> found;
  bool firstOnly = false;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // After the first find, further objects are turned away. The object being tested at that
    // moment can still add more of its colliders, so `found` may end up with more than one entry.
    return !(firstOnly && !found.empty()) && filter.Wants(proxy);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // A positive distance is a gap between the shapes; exact touching, at 0, counts as overlap.
    if (cp.getDistance() > 0) return 0;
    // The probe may be on either side of the pair, so the other side and its own index are picked
    // together.
    bool first = w0->getCollisionObject() == probe;
    ColliderRec* c = world->ColliderAt(first ? w1->getCollisionObject() : w0->getCollisionObject(), first ? i1 : i0);
    // A pair with four contact points would otherwise be listed four times.
    if (c && c->alive && InMask(filter.mask, *c) && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
};

// What the broad phase finds along a ray and the query wants, in the order of its walk.
struct RayCandidates : btBroadphaseRayCallback {
  // Held by reference, so the filter must outlive this object.
  const QueryFilter& filter;
  std::vector<const btCollisionObject*> found;
  RayCandidates(const btVector3& from, const btVector3& to, const QueryFilter& f) : filter(f) {
    // The two ends must differ, because a zero vector cannot be normalised.
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // These fields steer the tree walk's box tests. For a segment of (0, 0, -10) the inverse is
      // (large, large, -1), the signs are 0, 0, 1 and m_lambda_max is 10.
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (filter.Wants(proxy)) found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Where the segment from `from` along `delta` enters the box [lo, hi], as a fraction of it
// (0 when it starts inside); above 1 when it misses the box.
btScalar EntryInto(const btVector3& from, const btVector3& delta, const btVector3& lo, const btVector3& hi) {
  // Each axis narrows the span in which the segment is between the box's two planes. With x giving
  // 0.4 to 0.6 and y giving 0.7 to 0.9, enter becomes 0.7 and leave 0.6, so the box is missed.
  btScalar enter = 0, leave = 1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of planes: either outside them for good, or this axis sets no limit.
    // It also avoids a division by zero.
    if (delta[i] == 0) {
      if (from[i] < lo[i] || from[i] > hi[i]) return 2;
      continue;
    }
    btScalar a = (lo[i] - from[i]) / delta[i], b = (hi[i] - from[i]) / delta[i];
    // Moving in the negative direction meets the high plane first.
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter > leave) return 2;
  }
  return enter;
}

// The length must be the one the segment was built with: a fraction of 0.25 over 40 units is a
// distance of 10.
RaycastHit ToHit(const Found& f, float length) {
  RaycastHit h;
  h.point = Ev(f.point);
  h.normal = Ev(f.normal);
  h.distance = f.fraction * length;
  h.collider = f.collider->collider;
  h.rigidbody = f.collider->attached;
  // A collider with an attached body reports the body's transform, not its own.
  h.transform = h.rigidbody ? h.rigidbody->transform() : h.collider->transform();
  return h;
}

// Equal distances are ordered by instance ID, so the result does not depend on the order in which
// Bullet reports hits.
void SortHits(std::vector<RaycastHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
}

}  // namespace

// Masking with 31 keeps the shift within an int's width. Layer 5 against mask 32 gives 32 >> 5 =
// 1, a match.
bool InMask(int mask, const ColliderRec& c) { return (mask >> (c.collider->gameObject()->layer & 31)) & 1; }

// Has to run before a query reads the broad phase: Reach takes its length from those boxes, and
// stale ones could cut a ray short.
void World3D::ReadyForQuery(int mask, bool triggers) {
  Flush();
  FreshBounds();
  FreshTriggerBounds(mask, triggers);
}

// An infinite query stops where the world ends, so fractions keep their precision.
static float Reach(btDbvtBroadphase& broadphase, const Vector3& origin, float maxDistance) {
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  // An inverted box holds nothing, so any short finite length will do.
  if (lo.x() > hi.x()) return std::min(maxDistance, 1.0f);
  btVector3 o = Bt(origin);
  // Per axis, the distance to the farther face; together, the distance to the farthest corner. If
  // that is 10, an infinite query becomes 11 long, and the extra unit carries it past the last
  // face.
  btVector3 far(std::max(std::abs(lo.x() - o.x()), std::abs(hi.x() - o.x())),
                std::max(std::abs(lo.y() - o.y()), std::abs(hi.y() - o.y())),
                std::max(std::abs(lo.z() - o.z()), std::abs(hi.z() - o.z())));
  return std::min(maxDistance, far.length() + 1.0f);
}

// `hit` may be null when only the answer matters, and it is written only when the result is true.
bool World3D::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int mask, bool triggers,
                      RaycastHit* hit, const BodyRec* exclude) {
  ReadyForQuery(mask, triggers);
  Vector3 dir = direction.normalized();
  // Written as a negation so that a NaN distance is refused too.
  if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
  float length = Reach(*broadphase_, origin, maxDistance);
  Collector collector{this, {mask, triggers, exclude}, false, {nullptr, 1, {}, {}}, {}};
  RayCallback cb;
  cb.out = &collector;
  cb.from = Bt(origin);
  cb.to = Bt(origin + dir * length);
  RayCandidates candidates(cb.from, cb.to, collector.filter);
  // This walk only gathers candidates; no shape is cast yet.
  broadphase_->rayTest(cb.from, cb.to, candidates);
  // The candidates are cast nearest box first, and the casting stops at the first box the ray
  // enters beyond the nearest hit: a cast never hits before the ray comes within its tolerance
  // (0.01) of the shape, which lies in its box. Equal hits go to the candidate found first, as
  // when each is cast in the broad phase's order.
  constexpr btScalar kPad = 0.05f;
  struct Entry {
    btScalar at;
    int order;
    const btCollisionObject* object;
  };
  std::vector<Entry> entries;
  entries.reserve(candidates.found.size());
  const btVector3 delta = cb.to - cb.from, pad(kPad, kPad, kPad);
  for (size_t i = 0; i < candidates.found.size(); ++i) {
    const btCollisionObject* o = candidates.found[i];
    btVector3 lo, hi;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
    btScalar at = EntryInto(cb.from, delta, lo - pad, hi + pad);
    if (at <= 1) entries.push_back({at, static_cast<int>(i), o});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  const btTransform fromPose(btQuaternion::getIdentity(), cb.from), toPose(btQuaternion::getIdentity(), cb.to);
  for (const Entry& e : entries) {
    const Found& best = collector.best;
    // The entries are sorted, so all later ones start beyond the hit as well. An equal start is
    // still cast, since it could tie and win by order.
    if (best.collider && e.at > best.fraction) break;
    collector.current = e.order;
    // Bullet accepts only hits nearer than this limit. With the best at 0.5 from order 2, an
    // object of order 0 gets a limit just above 0.5, so its own hit at 0.5 reaches the tie-break;
    // order 3 gets 0.5 exactly.
    cb.m_closestHitFraction = !best.collider ? btScalar(1)
                              : e.order < best.order ? std::nextafter(best.fraction, btScalar(2))
                                                     : best.fraction;
    auto* object = const_cast<btCollisionObject*>(e.object);
    // rayTestSingle does not ask needsCollision; the filter was applied while gathering.
    world_->rayTestSingle(fromPose, toPose, object, object->getCollisionShape(), object->getWorldTransform(), cb);
  }
  if (collector.empty()) return false;
  if (hit) *hit = ToHit(collector.best, length);
  return true;
}

std::vector<RaycastHit> World3D::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int mask, bool triggers) {
  ReadyForQuery(mask, triggers);
  std::vector<RaycastHit> out;
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0)) return out;
  float length = Reach(*broadphase_, origin, maxDistance);
  Collector collector{this, {mask, triggers, nullptr}, true, {nullptr, 1, {}, {}}, {}};
  RayCallback cb;
  cb.out = &collector;
  cb.from = Bt(origin);
  cb.to = Bt(origin + dir * length);
  // No sorting of boxes is needed here, as the collector never shortens the ray in this mode.
  world_->rayTest(cb.from, cb.to, cb);
  for (const Found& f : collector.hits) out.push_back(ToHit(f, length));
  SortHits(out);
  return out;
}

// A non-null `all` switches from the nearest hit to the nearest hit of each collider. Distances
// measure how far the sphere's centre travels, not how far away the contact point is.
bool World3D::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int mask,
                         bool triggers, RaycastHit* hit, std::vector<RaycastHit>* all) {
  ReadyForQuery(mask, triggers);
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0) || !(radius > 0)) return false;
  // The radius is added for the sphere's own size, then the caller's limit is applied again: with
  // a maximum of 5 and a radius of 2, 7 goes back to 5.
  float length = Reach(*broadphase_, origin, maxDistance) + radius;
  length = std::min(length, maxDistance);
  btSphereShape sphere(radius);
  Collector collector{this, {mask, triggers, nullptr}, all != nullptr, {nullptr, 1, {}, {}}, {}};
  SweepCallback cb;
  cb.out = &collector;
  btTransform from(btQuaternion::getIdentity(), Bt(origin));
  btTransform to(btQuaternion::getIdentity(), Bt(origin + dir * length));
  world_->convexSweepTest(&sphere, from, to, cb);
  if (collector.empty()) return false;
  if (all) {
    for (const Found& f : collector.hits) all->push_back(ToHit(f, length));
    SortHits(*all);
    if (hit) *hit = all->front();
  } else if (hit) {
    *hit = ToHit(collector.best, length);
  }
  return true;
}

std::vector<Collider*> World3D::Overlap(btCollisionShape& shape, const btTransform& pose, int mask, bool triggers,
                                        bool firstOnly) {
  ReadyForQuery(mask, triggers);
  // A temporary object that is never added to the world; contactTest only needs its shape and
  // pose.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCallback cb;
  cb.world = this;
  cb.filter = {mask, triggers, nullptr};
  cb.probe = &probe;
  cb.firstOnly = firstOnly;
  world_->contactTest(&probe, cb);
  // Sorting by id makes the result independent of the order of contacts.
  std::sort(cb.found.begin(), cb.found.end(), [](ColliderRec* a, ColliderRec* b) { return a->id < b->id; });
  std::vector<Collider*> out;
  out.reserve(cb.found.size());
  for (ColliderRec* c : cb.found) out.push_back(c->collider);
  return out;
}

}  // namespace engine::detail
