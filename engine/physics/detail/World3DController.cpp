// The character controller: sweeps of its capsule against the world, sliding, stepping and
// recovery from overlaps.
#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/World3D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::detail {
namespace {

BodyRec* RecOf(const btCollisionObject* o) { return o ? static_cast<BodyRec*>(o->getUserPointer()) : nullptr; }

// What the controller may run into: solid colliders other than those it carries and its own
// body's, that the layer matrix lets it meet.
struct Blockers {
  const World3D* world = nullptr;
  const BodyRec* self = nullptr;
  const ColliderRec* me = nullptr;
  const Rigidbody* ownBody = nullptr;
  const Transform* own = nullptr;
  bool WantsObject(const btCollisionObject* o) const {
    const BodyRec* b = RecOf(o);
    if (!b || b == self || b->kind == BodyKind::Trigger || b->colliders.empty()) return false;
    if (ownBody && b->kind == BodyKind::Dynamic && b->rb == ownBody) return false;
    return true;
  }
  ColliderRec* Blocker(const btCollisionObject* o, int child) const {
    ColliderRec* c = world->ColliderAt(o, child);
    if (!c || !c->alive || CarriedBy(*own, *c) || !world->Collide(*me, *c)) return nullptr;
    return c;
  }
};

struct SweepHit {
  float fraction = 1;
  Vector3 normal;
  Vector3 point;
  ColliderRec* collider = nullptr;
};

struct CapsuleSweep : btCollisionWorld::ConvexResultCallback {
  const Blockers* blockers = nullptr;
  btVector3 dir;
  SweepHit hit;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blockers->WantsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* c = blockers->Blocker(r.m_hitCollisionObject, child);
    if (!c) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() < 1e-12f) return m_closestHitFraction;
    n.normalize();
    // Touches that do not oppose the motion (sliding along, moving away) do not stop it.
    if (n.dot(dir) > -1e-4f) return m_closestHitFraction;
    if (r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      hit = {r.m_hitFraction, Ev(n), Ev(r.m_hitPointLocal), c};
    }
    return m_closestHitFraction;
  }
};

struct Penetration : btCollisionWorld::ContactResultCallback {
  const Blockers* blockers = nullptr;
  float depth = 0;  // most negative distance
  Vector3 push;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blockers->WantsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    bool first = w0->getCollisionObject() == blockers->self->object.get();
    if (!blockers->Blocker(first ? w1->getCollisionObject() : w0->getCollisionObject(), first ? i1 : i0)) return 0;
    float d = cp.getDistance();
    if (d < depth) {
      depth = d;
      // The normal on B points towards A.
      push = Ev(cp.m_normalWorldOnB) * (first ? 1.0f : -1.0f);
    }
    return 0;
  }
};

struct PendingHit {
  ControllerColliderHit hit;
  Ref<Collider> collider;
};

}  // namespace

CollisionFlags World3D::Move(CharacterController& cc, const Vector3& motion) {
  Flush();
  ColliderRec* me = cc.rec_.get();
  if (!me || !me->body || me->body->kind != BodyKind::Controller) {
    Debug::LogWarning("Move called on a character controller that is not active: " + cc.name());
    return CollisionFlags::None;
  }
  BodyRec& body = *me->body;
  if (BuildShape(*me)) {
    RemoveFromWorld(body);
    body.object->setCollisionShape(me->shape.get());
    AddToWorld(body);
  }
  auto* capsule = static_cast<btConvexShape*>(me->shape.get());
  Transform* t = cc.transform();
  Vector3 offset = Vector3::Scale(cc.center, Abs(t->lossyScale()));
  Vector3 start = t->position();
  Vector3 c = start + offset;
  float skin = std::clamp(cc.skinWidth, 0.001f, 0.01f);
  float slopeCos = std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);

  Blockers blockers{this, &body, me, cc.GetComponent<Rigidbody>(), cc.transform()};
  auto place = [&](const Vector3& center) {
    body.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
  };

  // Out of whatever moved into the capsule since the last move.
  for (int i = 0; i < 4; ++i) {
    place(c);
    Penetration pen;
    pen.blockers = &blockers;
    world_->contactTest(body.object.get(), pen);
    if (pen.depth > -1e-4f) break;
    c += pen.push * (-pen.depth + 1e-4f);
  }

  CollisionFlags flags = CollisionFlags::None;
  std::vector<PendingHit> hits;
  auto record = [&](const SweepHit& h, const Vector3& dir, float travel) {
    for (const PendingHit& p : hits)
      if (p.hit.collider == h.collider->collider) return;
    PendingHit p;
    p.collider = h.collider->collider;
    p.hit.controller = &cc;
    p.hit.collider = h.collider->collider;
    p.hit.rigidbody = h.collider->collider->attachedRigidbody();
    p.hit.gameObject = h.collider->collider->gameObject();
    p.hit.transform = p.hit.rigidbody ? p.hit.rigidbody->transform() : h.collider->collider->transform();
    p.hit.point = h.point;
    p.hit.normal = h.normal;
    p.hit.moveDirection = dir;
    p.hit.moveLength = travel;
    hits.push_back(p);
  };
  auto sweep = [&](const Vector3& delta, SweepHit& out) {
    CapsuleSweep cb;
    cb.blockers = &blockers;
    cb.dir = Bt(delta.normalized());
    btTransform from(btQuaternion::getIdentity(), Bt(c)), to(btQuaternion::getIdentity(), Bt(c + delta));
    world_->convexSweepTest(capsule, from, to, cb);
    out = cb.hit;
    return cb.hit.collider != nullptr;
  };
  // Straight up or down, stopping short of the first touch; returns how far it went. Going
  // down it feels a little further than it moves, so resting on the ground counts as touching.
  Vector3 landing, landingPoint;
  auto vertical = [&](float amount, CollisionFlags flag) {
    float len = Mathf::Abs(amount);
    if (len < 1e-7f) return 0.0f;
    Vector3 dir(0, amount > 0 ? 1.0f : -1.0f, 0);
    float probe = amount < 0 ? len + 2 * skin : len;
    SweepHit h;
    if (!sweep(dir * probe, h)) {
      c += dir * len;
      return len;
    }
    float travel = std::clamp(h.fraction * probe - skin, 0.0f, len);
    c += dir * travel;
    flags |= flag;
    if (amount < 0) {
      landing = h.normal;
      landingPoint = h.point;
    }
    record(h, dir, travel);
    return travel;
  };
  auto walk = [&](bool stepUp) {
    Vector3 horizontal(motion.x, 0, motion.z);
    float rise = std::max(motion.y, 0.0f);
    float fall = std::max(-motion.y, 0.0f);
    // Lift by the step height, go across, then come down again: steps lower than the lift are
    // climbed on the way.
    float lift = stepUp && cc.stepOffset > 0 && horizontal.sqrMagnitude() > 1e-12f ? cc.stepOffset : 0;
    float rose = vertical(rise + lift, CollisionFlags::Above);
    float stepped = std::max(0.0f, rose - rise);

    Vector3 delta = horizontal;
    for (int i = 0; i < 4 && delta.sqrMagnitude() > 1e-12f; ++i) {
      float len = delta.magnitude();
      Vector3 dir = delta / len;
      SweepHit h;
      if (!sweep(delta, h)) {
        c += delta;
        break;
      }
      float travel = std::max(0.0f, h.fraction * len - skin);
      c += dir * travel;
      record(h, dir, travel);
      Vector3 n = h.normal;
      if (n.y >= slopeCos)
        flags |= CollisionFlags::Below;
      else if (n.y <= -slopeCos)
        flags |= CollisionFlags::Above;
      else
        flags |= CollisionFlags::Sides;
      Vector3 rest = delta - dir * travel;
      if (n.y < slopeCos) {
        // Too steep to walk up: slide as along an upright wall.
        Vector3 wall(n.x, 0, n.z);
        if (wall.sqrMagnitude() > 1e-8f) n = wall.normalized();
      }
      delta = rest - n * Vector3::Dot(rest, n);
    }
    landing = Vector3::zero();
    vertical(-(stepped + fall), CollisionFlags::Below);
    return stepped > 0;
  };

  if (motion.sqrMagnitude() >= cc.minMoveDistance * cc.minMoveDistance) {
    Vector3 from = c;
    bool stepped = walk(true);
    // Lifted onto something it may not stand on (a step higher than the lift, a steep face):
    // go again without the lift. Resting on the edge of a low step is fine: the surface just
    // beyond the edge is walkable and the next move carries on onto it.
    auto standing = [&] {
      if (landing == Vector3::zero() || landing.y >= slopeCos) return true;
      auto* cap = static_cast<btCapsuleShape*>(capsule);
      float feet = from.y - cap->getHalfHeight() - cap->getRadius();
      if (landingPoint.y > feet + cc.stepOffset + skin) return false;
      Vector3 out(landingPoint.x - c.x, 0, landingPoint.z - c.z);
      Vector3 probe = landingPoint + out.normalized() * 0.02f + Vector3(0, 0.05f, 0);
      RaycastHit below;
      int mask = static_cast<int>(settings_.layers.rows[cc.gameObject()->layer & 31]);
      return Raycast(probe, Vector3::down(), 0.1f, mask, false, &below, &body) && below.normal.y >= slopeCos;
    };
    if (stepped && c.y > from.y + 1e-4f && !standing()) {
      c = from;
      flags = CollisionFlags::None;
      hits.clear();
      walk(false);
    }
  }

  place(c);
  world_->updateSingleAabb(body.object.get());
  t->SetPosition(c - offset);
  body.pos = t->position();
  body.rot = t->rotation();
  float dt = Time::deltaTime();
  cc.velocity_ = dt > 0 ? (body.pos - start) / dt : Vector3::zero();
  cc.flags_ = flags;

  if (!hits.empty() && HasReceivers(cc.gameObject())) {
    Ref<CharacterController> alive(&cc);
    std::vector<Ref<Behaviour>> receivers;
    CollectReceivers(cc.gameObject(), cc.gameObject(), receivers);
    for (const PendingHit& p : hits) {
      if (!alive) break;
      CallReceivers(receivers, [&](Behaviour& r) {
        if (p.collider) r.OnControllerColliderHit(p.hit);
      });
    }
  }
  return flags;
}

}  // namespace engine::detail
