// The character controller: sweeps of its capsule against the world, sliding, stepping and
// recovery from overlaps.
#include "engine/physics/detail/ControllerMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Transform.h"

namespace engine::detail {
namespace {

// The user pointer of a collision object in this world holds its BodyRec.
BodyRec* RecOf(const btCollisionObject* o) { return o ? static_cast<BodyRec*>(o->getUserPointer()) : nullptr; }

// Keeps the nearest hit that really blocks the capsule. Returning the unchanged closest fraction
// tells Bullet to carry on as if the touch had not happened.
struct CapsuleSweep : btCollisionWorld::ConvexResultCallback {
  const Blockers* blockers = nullptr;
  btVector3 dir;
  SweepHit hit;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blockers->WantsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Bullet passes the child index of a compound shape in m_triangleIndex; without shape info
    // there is no child, marked by -1.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* c = blockers->Blocker(r.m_hitCollisionObject, child);
    if (!c) return m_closestHitFraction;
    // Bullet may give the normal in the hit object's frame, and the test against the motion needs
    // it in world space.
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

// Finds the deepest overlap. Depth starts at 0, so contacts that are merely close, with a positive
// distance, never count.
struct Penetration : btCollisionWorld::ContactResultCallback {
  const Blockers* blockers = nullptr;
  float depth = 0;  // most negative distance
  Vector3 push;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blockers->WantsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet may hand over the pair in either order, so the controller's side is looked up first;
    // the other side supplies the collider and child index, and the push is turned to point out of
    // it.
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

}  // namespace

// Coarse test by whole body, made before Bullet does any shape work. Blocker then decides for the
// single collider that was touched.
bool Blockers::WantsObject(const btCollisionObject* o) const {
  const BodyRec* b = RecOf(o);
  if (!b || b == self || b->kind == BodyKind::Trigger || b->colliders.empty()) return false;
  if (ownBody && b->kind == BodyKind::Dynamic && b->rb == ownBody) return false;
  return true;
}

ColliderRec* Blockers::Blocker(const btCollisionObject* o, int child) const {
  ColliderRec* c = world->ColliderAt(o, child);
  // One body can carry colliders that answer differently, so each child is judged alone. The null
  // and alive tests must come before the record is used.
  if (!c || !c->alive || CarriedBy(*own, *c) || !world->Collide(*me, *c)) return nullptr;
  return c;
}

CollisionFlags World3D::Move(CharacterController& cc, const Vector3& motion) {
  ControllerMove move(*this, cc);
  return move.ok() ? move.Run(motion) : CollisionFlags::None;
}

ControllerMove::ControllerMove(World3D& world, CharacterController& cc) : world_(world), cc_(cc) {
  // The world is brought up to date before the record is looked up, as everything below depends on
  // it.
  world_.Flush();
  world_.FreshBounds();
  ColliderRec* me = World3D::ControllerRec(cc);
  if (!me || !me->body || me->body->kind != BodyKind::Controller) {
    Debug::LogWarning("Move called on a character controller that is not active: " + cc.name());
    return;
  }
  body_ = me->body;
  // A changed shape is swapped while the object is out of the world, so that adding it again
  // registers it with the new shape's bounds. The capsule pointer is read afterwards because the
  // old shape may be gone.
  if (world_.BuildShape(*me)) {
    world_.RemoveFromWorld(*body_);
    body_->object->setCollisionShape(me->shape.get());
    world_.AddToWorld(*body_);
  }
  capsule_ = static_cast<btConvexShape*>(me->shape.get());
  t_ = cc.transform();
  // Scaled but not rotated, as the capsule stays upright: a centre of (0, 1, 0) under a scale of
  // (1, 2, 1) gives (0, 2, 0).
  offset_ = Vector3::Scale(cc.center, Abs(t_->lossyScale()));
  start_ = t_->position();
  c_ = start_ + offset_;
  // Gap kept to surfaces, between 1 mm and 1 cm: a skinWidth of 0.08 becomes 0.01.
  skin_ = std::clamp(cc.skinWidth, 0.001f, 0.01f);
  // Surfaces are walkable when their normal's y reaches this value; a limit of 45 degrees gives
  // about 0.707.
  slopeCos_ = std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
  blockers_ = Blockers{&world_, body_, me, cc.GetComponent<Rigidbody>(), t_};
}

// Overlaps are resolved first, and even a motion below minMoveDistance gets that far and is
// committed. Commit precedes Report so that handlers find the new position, velocity and flags in
// place.
CollisionFlags ControllerMove::Run(const Vector3& motion) {
  Depenetrate();
  if (motion.sqrMagnitude() >= cc_.minMoveDistance * cc_.minMoveDistance) {
    Vector3 from = c_;
    bool stepped = Walk(motion, true);
    // Lifted onto something it may not stand on (a step higher than the lift, a steep face):
    // go again without the lift.
    if (stepped && c_.y > from.y + 1e-4f && !Standing(from)) {
      // The flags and hits of the abandoned attempt must go as well, or handlers would hear of
      // things touched only while lifted.
      c_ = from;
      flags_ = CollisionFlags::None;
      hits_.clear();
      Walk(motion, false);
    }
  }
  Commit();
  CollisionFlags flags = flags_;
  Report();
  return flags;
}

void ControllerMove::Place(const Vector3& center) {
  body_->object->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
}

void ControllerMove::Depenetrate() {
  // Each pass undoes just the deepest overlap, because leaving one collider may press the capsule
  // into another. A depth of -0.05 moves it 0.0501; overlaps under 0.0001 are tolerated, and four
  // passes bound the work.
  for (int i = 0; i < 4; ++i) {
    Place(c_);
    Penetration pen;
    pen.blockers = &blockers_;
    world_.world_->contactTest(body_->object.get(), pen);
    if (pen.depth > -1e-4f) break;
    c_ += pen.push * (-pen.depth + 1e-4f);
  }
}

// Leaves the capsule where it is. The hit's fraction is a share of delta, so callers multiply it
// by the length they swept.
bool ControllerMove::Sweep(const Vector3& delta, SweepHit& out) const {
  CapsuleSweep cb;
  cb.blockers = &blockers_;
  cb.dir = Bt(delta.normalized());
  btTransform from(btQuaternion::getIdentity(), Bt(c_)), to(btQuaternion::getIdentity(), Bt(c_ + delta));
  world_.world_->convexSweepTest(capsule_, from, to, cb);
  out = cb.hit;
  return cb.hit.collider != nullptr;
}

void ControllerMove::Record(const SweepHit& h, const Vector3& dir, float travel) {
  // The first touch of a collider wins, so sliding along one wall over several sweeps yields a
  // single report.
  for (const Hit& p : hits_)
    if (p.hit.collider == h.collider->collider) return;
  Hit p;
  p.collider = h.collider->collider;
  p.hit.controller = &cc_;
  p.hit.collider = h.collider->collider;
  p.hit.rigidbody = h.collider->collider->attachedRigidbody();
  p.hit.gameObject = h.collider->collider->gameObject();
  p.hit.transform = p.hit.rigidbody ? p.hit.rigidbody->transform() : h.collider->collider->transform();
  p.hit.point = h.point;
  p.hit.normal = h.normal;
  p.hit.moveDirection = dir;
  p.hit.moveLength = travel;
  hits_.push_back(p);
}

// Moves straight up or down and returns the distance covered, which Walk uses to learn how much of
// the lift it got.
float ControllerMove::Vertical(float amount, CollisionFlags flag) {
  float len = Mathf::Abs(amount);
  if (len < 1e-7f) return 0.0f;
  Vector3 dir(0, amount > 0 ? 1.0f : -1.0f, 0);
  // Going down, the probe reaches two skins further, so ground just below the gap is still found
  // and flagged.
  float probe = amount < 0 ? len + 2 * skin_ : len;
  SweepHit h;
  if (!Sweep(dir * probe, h)) {
    c_ += dir * len;
    return len;
  }
  // For a fall of 0.1 with a skin of 0.01 the probe is 0.12; a hit at fraction 0.5 is 0.06 away,
  // and the capsule travels 0.05.
  float travel = std::clamp(h.fraction * probe - skin_, 0.0f, len);
  c_ += dir * travel;
  flags_ |= flag;
  if (amount < 0) {
    landing_ = h.normal;
    landingPoint_ = h.point;
  }
  Record(h, dir, travel);
  return travel;
}

bool ControllerMove::Walk(const Vector3& motion, bool stepUp) {
  Vector3 horizontal(motion.x, 0, motion.z);
  float rise = std::max(motion.y, 0.0f);
  float fall = std::max(-motion.y, 0.0f);
  // Lift by the step height, go across, then come down again: steps lower than the lift are
  // climbed on the way.
  float lift = stepUp && cc_.stepOffset > 0 && horizontal.sqrMagnitude() > 1e-12f ? cc_.stepOffset : 0;
  float rose = Vertical(rise + lift, CollisionFlags::Above);
  // Height gained beyond the requested rise. With a rise of 0.1 and a lift of 0.3, a ceiling that
  // stops the capsule at 0.25 leaves 0.15 to give back below.
  float stepped = std::max(0.0f, rose - rise);

  Vector3 delta = horizontal;
  // Every pass sweeps what is left of the motion and bends it along the surface hit; four passes
  // keep a corner from bouncing it endlessly.
  for (int i = 0; i < 4 && delta.sqrMagnitude() > 1e-12f; ++i) {
    float len = delta.magnitude();
    Vector3 dir = delta / len;
    SweepHit h;
    if (!Sweep(delta, h)) {
      c_ += delta;
      break;
    }
    float travel = std::max(0.0f, h.fraction * len - skin_);
    c_ += dir * travel;
    Record(h, dir, travel);
    Vector3 n = h.normal;
    // At a 45 degree limit a normal with y 0.9 counts as Below, -0.9 as Above and 0.2 as Sides.
    if (n.y >= slopeCos_)
      flags_ |= CollisionFlags::Below;
    else if (n.y <= -slopeCos_)
      flags_ |= CollisionFlags::Above;
    else
      flags_ |= CollisionFlags::Sides;
    Vector3 rest = delta - dir * travel;
    if (n.y < slopeCos_) {
      // Too steep to walk up: slide as along an upright wall.
      Vector3 wall(n.x, 0, n.z);
      // A normal with almost no horizontal part, as on a flat ceiling, cannot be made upright and
      // is used as it is.
      if (wall.sqrMagnitude() > 1e-8f) n = wall.normalized();
    }
    // Removes the part that runs into the surface: a rest of (1, 0, 0) against the normal (-0.6,
    // 0, 0.8) becomes (0.64, 0, 0.48).
    delta = rest - n * Vector3::Dot(rest, n);
  }
  // Vertical sets this only on a downward hit, so zero afterwards means no ground was met.
  // Clearing it also drops the landing of an earlier Walk.
  landing_ = Vector3::zero();
  Vertical(-(stepped + fall), CollisionFlags::Below);
  return stepped > 0;
}

bool ControllerMove::Standing(const Vector3& from) const {
  // Resting on the edge of a low step is fine: the surface just beyond the edge is walkable
  // and the next move carries on onto it.
  if (landing_ == Vector3::zero() || landing_.y >= slopeCos_) return true;
  auto* cap = static_cast<btCapsuleShape*>(capsule_);
  // Bullet's half height leaves out the round caps, hence the radius: a centre at y 1 with half
  // height 0.5 and radius 0.5 has its feet at 0.
  float feet = from.y - cap->getHalfHeight() - cap->getRadius();
  if (landingPoint_.y > feet + cc_.stepOffset + skin_) return false;
  Vector3 out(landingPoint_.x - c_.x, 0, landingPoint_.z - c_.z);
  // Starts 2 cm beyond the contact, away from the capsule's axis, and 5 cm above it; the 10 cm ray
  // therefore ends 5 cm below the contact's height.
  Vector3 probe = landingPoint_ + out.normalized() * 0.02f + Vector3(0, 0.05f, 0);
  RaycastHit below;
  int mask = static_cast<int>(world_.settings_.layers.rows[cc_.gameObject()->layer & 31]);
  return world_.Raycast(probe, Vector3::down(), 0.1f, mask, false, &below, body_) && below.normal.y >= slopeCos_;
}

void ControllerMove::Commit() {
  Place(c_);
  // Refreshes the broadphase box, so later queries find the capsule at its new place.
  world_.world_->updateSingleAabb(body_->object.get());
  t_->SetPosition(c_ - offset_);
  body_->pos = t_->position();
  body_->rot = t_->rotation();
  float dt = Time::deltaTime();
  // Measured from the position before overlaps were resolved, so that push counts too. Covering
  // 0.1 m in 0.02 s gives 5 m/s; a zero time step gives zero instead of a division by zero.
  cc_.velocity_ = dt > 0 ? (body_->pos - start_) / dt : Vector3::zero();
  cc_.flags_ = flags_;
}

void ControllerMove::Report() {
  if (hits_.empty() || !HasReceivers(cc_.gameObject())) return;
  // Handlers may destroy the controller, its receivers or a collider that was hit. The handle ends
  // the loop once the controller is gone, CallReceivers checks each behaviour again, and the
  // collider is tested before every call.
  Ref<CharacterController> alive(&cc_);
  std::vector<Ref<Behaviour>> receivers;
  CollectReceivers(cc_.gameObject(), cc_.gameObject(), receivers);
  for (const Hit& p : hits_) {
    if (!alive) break;
    CallReceivers(receivers, [&](Behaviour& r) {
      if (p.collider) r.OnControllerColliderHit(p.hit);
    });
  }
}

}  // namespace engine::detail
