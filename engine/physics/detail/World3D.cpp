/*
 * Keeps a Bullet world in step with the scene's colliders, rigidbodies and joints. Changes are
 * mostly just queued or marked dirty, and Flush then places colliders, rebuilds bodies, renews
 * pair filtering and creates joints, in that order. A solid collider with a Rigidbody becomes part
 * of that body's shape, while static colliders, triggers and controllers get a Bullet object each.
 * Step reads moved transforms in, runs Bullet, writes the poses back, moves triggers and
 * controllers after their parents, and raises the events last. Bullet holds raw pointers to shapes
 * and records, so an object has to leave the world or let go of its shape before these are freed.
 */
#include "engine/physics/detail/World3D.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::detail {
namespace {

// Smallest half extent or radius given to Bullet, so a collider scaled to zero still has a shape
// with some size.
constexpr float kMinExtent = 0.001f;

// The user pointer is set in Place and Rebuild.
BodyRec* RecOf(const btCollisionObject* o) { return o ? static_cast<BodyRec*>(o->getUserPointer()) : nullptr; }

// Any mode not named here averages: 0.4 and 0.8 give 0.6.
float Combine(float a, float b, PhysicMaterialCombine mode) {
  switch (mode) {
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
    default: return (a + b) * 0.5f;
  }
}

// Replaces Bullet's own rule for contact friction. When the two materials ask for different modes,
// the one with the larger enum value wins, so the order of the enum's values matters. Objects
// without a record use a clamped product.
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
  const BodyRec* ra = RecOf(a);
  const BodyRec* rb = RecOf(b);
  if (!ra || !rb) return std::clamp(a->getFriction() * b->getFriction(), btScalar(-10), btScalar(10));
  auto mode = std::max(ra->material.frictionCombine, rb->material.frictionCombine);
  return Combine(a->getFriction(), b->getFriction(), mode);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  const BodyRec* ra = RecOf(a);
  const BodyRec* rb = RecOf(b);
  if (!ra || !rb) return a->getRestitution() * b->getRestitution();
  auto mode = std::max(ra->material.bounceCombine, rb->material.bounceCombine);
  return Combine(a->getRestitution(), b->getRestitution(), mode);
}

// Typical engines damp as v / (1 + drag * dt); Bullet multiplies by (1 - d)^dt.
float Damping(float drag, float dt) {
  // Chooses d so that Bullet's (1 - d)^dt equals 1 / (1 + drag * dt). With drag 1 and dt 0.02,
  // keep is (1 / 1.02)^50, about 0.372, so d is about 0.628, and one step then multiplies the
  // speed by 0.372^0.02 = 0.98.
  if (drag <= 0 || dt <= 0) return 0;
  float keep = std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
  return std::clamp(1.0f - keep, 0.0f, 1.0f);
}

// The centre a collider is given in its own space (zero for shapes without one).
Vector3 LocalCenter(const Collider& c) {
  switch (c.shape()) {
    case ColliderShape::Box: return static_cast<const BoxCollider&>(c).center;
    case ColliderShape::Sphere: return static_cast<const SphereCollider&>(c).center;
    case ColliderShape::Capsule: return static_cast<const CapsuleCollider&>(c).center;
    default: return Vector3::zero();
  }
}

// World position at which the collider's shape is put. A controller's centre is scaled but not
// rotated, because its capsule stays upright however the transform turns. The remaining shapes sit
// at the transform's position.
Vector3 ColliderCenter(const Collider& c) {
  const Transform& t = *c.transform();
  switch (c.shape()) {
    case ColliderShape::Box:
    case ColliderShape::Sphere:
    case ColliderShape::Capsule: return t.TransformPoint(LocalCenter(c));
    case ColliderShape::Controller:
      return t.position() + Vector3::Scale(static_cast<const CharacterController&>(c).center, Abs(t.lossyScale()));
    default: return t.position();
  }
}

// A point given in `t`'s own space, in its parent's: one step of the walk up to the world.
Vector3 PointFromOwn(const Transform& t, const Vector3& p) {
  return t.localRotation() * Vector3::Scale(t.localScale(), p) + t.localPosition();
}

// The shapes placed by a centre of their own (the others by their transform's position).
bool PointShape(ColliderShape shape) {
  return shape == ColliderShape::Box || shape == ColliderShape::Sphere || shape == ColliderShape::Capsule;
}

// Bullet keeps one friction value per object, and it gets the dynamic one.
void SetFrictionOf(btCollisionObject& o, const PhysicMaterial& m) {
  o.setFriction(m.dynamicFriction);
  o.setRestitution(m.bounciness);
}

}  // namespace

// Mesh data is compared by address, counts and revision, not by content. An edit that keeps the
// buffers and their sizes shows only through the revision.
bool ShapeKey::operator==(const ShapeKey& o) const {
  return kind == o.kind && Same(v0, o.v0) && Same(v1, o.v1) && Same(scale, o.scale) && revision == o.revision &&
         vertices == o.vertices && triangles == o.triangles && data == o.data && convex == o.convex;
}

// Bullet asks this before it makes a pair. Objects are all added with the same group and a full
// mask, so for those with records PairAllowed decides. Pairs already in the cache are not asked
// about again, which is why Flush takes objects out and puts them back after a filter change.
bool World3D::Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const BodyRec* a = RecOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const BodyRec* b = RecOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  if (!a || !b) return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) && (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
  return world->PairAllowed(*a, *b);
}

// ---- life ---------------------------------------------------------------------------------

World3D::World3D(PhysicsSettings& settings) : settings_(settings) {
  // The world keeps raw pointers to these parts, so they are made first and must outlive it.
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  filter_.world = this;
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  // Static objects are moved by hand; only active bodies need new boxes every step.
  world_->setForceUpdateAllAabbs(false);
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  // These two callbacks are globals of Bullet and apply to every Bullet world in the process.
  gCalculateCombinedFrictionCallback = &CombinedFriction;
  gCalculateCombinedRestitutionCallback = &CombinedRestitution;
  SettingsChanged();
}

// Constraints go first because they refer to the bodies, then the objects leave the world, and the
// records are freed last. Components that are still alive get their record pointer cleared, so
// they do not keep an address that is about to be freed.
World3D::~World3D() {
  for (auto& j : joints_) {
    if (j->constraint) world_->removeConstraint(j->constraint.get());
    j->constraint.reset();
    if (Joint* joint = j->alive.get()) joint->rec_.set(nullptr);
  }
  for (auto& b : bodies_) {
    RemoveFromWorld(*b);
    if (Rigidbody* rb = b->rbAlive.get()) rb->rec_.set(nullptr);
  }
  for (auto& c : colliders_)
    if (Collider* col = c->alive.get()) col->rec_.set(nullptr);
  joints_.clear();
  bodies_.clear();
  colliders_.clear();
}

// Run at every step, so it compares with the values last applied and does nothing when they are
// the same. Bodies that opted out of world gravity keep their own.
void World3D::SettingsChanged() {
  if (!Same(appliedGravity_, settings_.gravity)) {
    appliedGravity_ = settings_.gravity;
    world_->setGravity(Bt(settings_.gravity));
    // Bullet hands the new gravity to awake bodies only; sleepers would wake to the old one.
    for (auto& b : bodies_)
      if (b->kind == BodyKind::Dynamic && b->object && !(b->rigid()->getFlags() & BT_DISABLE_WORLD_GRAVITY))
        b->rigid()->setGravity(Bt(settings_.gravity));
  }
  if (appliedBounce_ != settings_.bounceThreshold) {
    appliedBounce_ = settings_.bounceThreshold;
    world_->getSolverInfo().m_restitutionVelocityThreshold = settings_.bounceThreshold;
  }
}

// Just marks the change. The next Flush puts every object back in the world, so several changes in
// a row cost one pass.
void World3D::FilterChanged() {
  filterDirty_ = true;
  dirty_ = true;
}

void World3D::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b || a == b) return;
  ignored_.Set(a->GetInstanceID(), b->GetInstanceID(), ignore);
  FilterChanged();
}

bool World3D::IsIgnored(const Collider* a, const Collider* b) const {
  return a && b && ignored_.Has(a->GetInstanceID(), b->GetInstanceID());
}

// ---- registration -------------------------------------------------------------------------

void World3D::AddCollider(Collider& c) {
  // Adding twice has no effect. The collider is placed at the next Flush and not here, while
  // wheels get no Bullet object and are listed apart.
  if (c.rec_) return;
  auto rec = std::make_unique<ColliderRec>();
  rec->collider = &c;
  rec->alive = &c;
  rec->id = c.GetInstanceID();
  c.rec_.set(rec.get());
  if (c.shape() == ColliderShape::Wheel) {
    wheels_.push_back(rec.get());
  } else {
    pending_.push_back(rec.get());
    dirty_ = true;
  }
  colliders_.push_back(std::move(rec));
}

void World3D::RemoveCollider(Collider& c) {
  ColliderRec* rec = c.rec_.get();
  if (!rec) return;
  // The record is taken out of every list that holds its address before it is freed. The last
  // record then fills the gap, so the order of colliders_ changes.
  c.rec_.set(nullptr);
  std::erase(wheels_, rec);
  std::erase(pending_, rec);
  Unplace(*rec);
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](auto& p) { return p.get() == rec; });
  if (it != colliders_.end()) {
    std::swap(*it, colliders_.back());
    colliders_.pop_back();
  }
}

void World3D::AddBody(Rigidbody& rb) {
  if (rb.rec_) return;
  BodyFor(rb);
  // Colliders already in the world that now belong to this body move over to it.
  for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>()) {
    ColliderRec* rec = c->rec_.get();
    // Colliders still waiting find their body when placed. Triggers and controllers keep an object
    // of their own whatever body they belong to, and wheels have none.
    if (!rec || !rec->placed || rec->trigger || c->shape() == ColliderShape::Controller ||
        c->shape() == ColliderShape::Wheel)
      continue;
    if (rec->attached != &rb && c->attachedRigidbody() == &rb) {
      Unplace(*rec);
      pending_.push_back(rec);
    }
  }
  dirty_ = true;
}

void World3D::RemoveBody(Rigidbody& rb) {
  BodyRec* body = rb.rec_.get();
  if (!body) return;
  rb.rec_.set(nullptr);
  // The speeds are handed back to the component, so a body made for it later starts with them in
  // Rebuild.
  rb.velocity_ = body->object ? Ev(body->rigid()->getLinearVelocity()) : rb.velocity_;
  rb.angularVelocity_ = body->object ? Ev(body->rigid()->getAngularVelocity()) : rb.angularVelocity_;
  DropJointsOf(*body);
  // Copied because DeleteBody frees the record that holds the list.
  auto orphans = body->colliders;
  body->colliders.clear();
  DeleteBody(body);
  for (ColliderRec* c : orphans) {
    // The body is already gone, so the colliders are reset by hand instead of through Unplace. The
    // next Flush places them again, without this body.
    c->placed = false;
    c->body = nullptr;
    c->child = -1;
    c->attached = nullptr;
    pending_.push_back(c);
  }
  // Triggers ride with the body on bodies of their own: they stay where they are, no longer
  // carried, and must not keep the body's address.
  for (auto& c : colliders_)
    if (c->attached == &rb) c->attached = nullptr;
  dirty_ = true;
}

// The constraint is made at the end of Flush, once new and changed bodies have their Bullet
// objects.
void World3D::AddJoint(Joint& j) {
  if (j.rec_) return;
  auto rec = std::make_unique<JointRec>();
  rec->joint = &j;
  rec->alive = &j;
  j.rec_.set(rec.get());
  joints_.push_back(std::move(rec));
  dirty_ = true;
}

void World3D::RemoveJoint(Joint& j) {
  JointRec* rec = j.rec_.get();
  if (!rec) return;
  j.rec_.set(nullptr);
  DestroyJoint(*rec);
  std::erase_if(joints_, [&](auto& p) { return p.get() == rec; });
}

// ---- placing colliders into Bullet objects ------------------------------------------------

BodyRec* World3D::NewBody(BodyKind kind) {
  auto body = std::make_unique<BodyRec>();
  body->kind = kind;
  BodyRec* raw = body.get();
  // The vector holds pointers to the records, so a record keeps its address as the vector grows or
  // is reordered.
  bodies_.push_back(std::move(body));
  return raw;
}

void World3D::UpdateBounds(BodyRec& body) {
  // A trigger never pairs in the broad phase (its overlaps are tested after the step), so the
  // pair search a moved box sets off would find nothing: the box alone is renewed.
  bool deferred = broadphase_->m_deferedcollide;
  if (body.kind == BodyKind::Trigger) broadphase_->m_deferedcollide = true;
  world_->updateSingleAabb(body.object.get());
  broadphase_->m_deferedcollide = deferred;
}

// Puts off renewing a trigger's box until something needs it. The flag keeps a body from being
// listed twice.
void World3D::LeaveBounds(BodyRec& body) {
  if (body.boundsLeft) return;
  body.boundsLeft = true;
  triggersLeft_.push_back(&body);
}

// Renews the boxes a query could depend on. Triggers outside its mask stay on the list for a later
// query, and a query that ignores triggers pays nothing.
void World3D::FreshTriggerBounds(int mask, bool triggers) {
  if (!triggers || triggersLeft_.empty()) return;
  std::erase_if(triggersLeft_, [&](BodyRec* b) {
    const ColliderRec* c = b->colliders.empty() ? nullptr : b->colliders[0];
    if (c && c->alive && !InMask(mask, *c)) return false;
    b->boundsLeft = false;
    if (b->inWorld) UpdateBounds(*b);
    return true;
  });
}

void World3D::FreshTriggerBounds(BodyRec& body) {
  if (ForgetLeftBounds(body) && body.inWorld) UpdateBounds(body);
}

bool World3D::ForgetLeftBounds(BodyRec& body) {
  if (!body.boundsLeft) return false;
  body.boundsLeft = false;
  std::erase(triggersLeft_, &body);
  return true;
}

// Renews the boxes of active objects once after they went stale. Sleeping and static ones are not
// covered, because Bullet is told not to update them all, so whatever moves those must call
// UpdateBounds or updateSingleAabb itself.
void World3D::FreshBounds() {
  if (!boundsStale_) return;
  boundsStale_ = false;
  world_->updateAabbs();
}

// Bullet does not wake a sleeping body when the thing under it moves or vanishes. This wakes the
// sleeping dynamic bodies whose boxes come near the object's box, which is widened a little to
// catch those that rest just clear of it.
void World3D::WakeAround(const btCollisionObject& object) {
  FreshBounds();
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      const BodyRec* b = RecOf(o);
      if (b && b->dynamic() && o->getActivationState() == ISLAND_SLEEPING) o->activate();
      return true;
    }
  } waker;
  btVector3 lo, hi;
  if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    lo = proxy->m_aabbMin;
    hi = proxy->m_aabbMax;
  } else {
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  }
  btVector3 pad(0.05f, 0.05f, 0.05f);
  broadphase_->aabbTest(lo - pad, hi + pad, waker);
}

// Neighbours are woken while the object still has its box in the world, and it leaves Bullet
// before the record is freed. The last record takes its place, so a loop over bodies_ must not
// call this as it goes.
void World3D::DeleteBody(BodyRec* body) {
  if (body->inWorld) WakeAround(*body->object);
  RemoveFromWorld(*body);
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& p) { return p.get() == body; });
  if (it == bodies_.end()) return;
  std::swap(*it, bodies_.back());
  bodies_.pop_back();
}

// Everything but dynamic bodies is put to sleep at once, which keeps Bullet from renewing its box
// at each step. Group and mask are the same for all, since the filter decides the pairs.
void World3D::AddToWorld(BodyRec& body) {
  if (body.inWorld || !body.object) return;
  if (body.kind == BodyKind::Dynamic) {
    world_->addRigidBody(body.rigid(), 1, -1);
  } else {
    world_->addCollisionObject(body.object.get(), 1, -1);
    body.object->forceActivationState(ISLAND_SLEEPING);
  }
  body.inWorld = true;
}

void World3D::RemoveFromWorld(BodyRec& body) {
  ForgetLeftBounds(body);  // put back in the world, it is given a box where it is
  if (!body.inWorld) return;
  if (body.kind == BodyKind::Dynamic)
    world_->removeRigidBody(body.rigid());
  else
    world_->removeCollisionObject(body.object.get());
  body.inWorld = false;
}

// Makes just the record. The Bullet object follows in Rebuild at the next Flush, so until then
// body.object is null.
BodyRec& World3D::BodyFor(Rigidbody& rb) {
  if (BodyRec* b = rb.rec_.get()) return *b;
  BodyRec* body = NewBody(BodyKind::Dynamic);
  body->rb = &rb;
  body->rbAlive = &rb;
  body->transform = rb.transform();
  rb.rec_.set(body);
  MarkDirty(*body);
  return *body;
}

// Both flags are needed: without the world's flag Flush returns early and never sees the body's.
void World3D::MarkDirty(BodyRec& body) {
  body.dirty = true;
  dirty_ = true;
}

// Gathers what the shape is built from. The centre is left out because it moves the object's frame
// and not the shape, so changing it causes no new shape.
ShapeKey World3D::KeyOf(const Collider& c) const {
  ShapeKey k;
  k.kind = c.shape();
  k.scale = c.transform()->lossyScale();
  switch (c.shape()) {
    case ColliderShape::Box: k.v0 = static_cast<const BoxCollider&>(c).size; break;
    case ColliderShape::Sphere: k.v0 = Vector3(static_cast<const SphereCollider&>(c).radius, 0, 0); break;
    case ColliderShape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      k.v0 = Vector3(cap.radius, cap.height, static_cast<float>(cap.direction));
      break;
    }
    case ColliderShape::Controller: {
      auto& cc = static_cast<const CharacterController&>(c);
      k.v0 = Vector3(cc.radius, cc.height, 0);
      break;
    }
    case ColliderShape::Mesh: {
      auto& m = static_cast<const MeshCollider&>(c);
      k.revision = m.revision();
      k.vertices = m.vertices.size();
      k.triangles = m.triangles.size();
      k.data = m.vertices.data();
      k.convex = m.convex;
      break;
    }
    case ColliderShape::Wheel: break;
  }
  return k;
}

// Returns true when c.shape was replaced. The old shape is then gone, so the caller has to hand
// the new one to the Bullet object.
bool World3D::BuildShape(ColliderRec& c) {
  const Collider& col = *c.collider;
  ShapeKey key = KeyOf(col);
  // A moving body needs a convex mesh.
  if (key.kind == ColliderShape::Mesh && c.attached && !c.trigger) key.convex = true;
  if (c.shape && key == c.key) return false;
  c.key = key;
  Vector3 s = Abs(key.scale);
  c.meshArray.reset();
  switch (key.kind) {
    case ColliderShape::Box: {
      // Bullet takes half extents. Size (2, 4, 1) with scale (1, -0.5, 3) gives (1, 1, 1.5); signs
      // are dropped, as a box looks the same mirrored.
      Vector3 h = Abs(Vector3::Scale(key.v0, s)) * 0.5f;
      h = Vector3::Max(h, Vector3(kMinExtent, kMinExtent, kMinExtent));
      auto box = std::make_unique<btBoxShape>(Bt(h));
      // A thin box gets a smaller margin, so that the margin does not make up most of it: a
      // smallest half extent of 0.05 gives 0.01.
      box->setMargin(std::min(0.04f, 0.2f * Mathf::Min({h.x, h.y, h.z})));
      c.volume = 8 * h.x * h.y * h.z;
      c.shape = std::move(box);
      break;
    }
    case ColliderShape::Sphere: {
      // A sphere cannot be stretched, so the largest axis scale sets the radius.
      float r = std::max(kMinExtent, Mathf::Abs(key.v0.x) * Mathf::Max({s.x, s.y, s.z}));
      c.volume = 4.18879f * r * r * r;
      c.shape = std::make_unique<btSphereShape>(r);
      break;
    }
    case ColliderShape::Capsule: {
      int dir = std::clamp(static_cast<int>(key.v0.z), 0, 2);
      // The radius follows the larger scale across the axis, and the height the scale along it.
      // Bullet wants the length of the straight part alone. Radius 0.5 and height 2 along y with
      // scale (1, 2, 3) give r = 1.5, h = 4 and cyl = 1. A height below two radii leaves a plain
      // sphere.
      float side = dir == 0 ? std::max(s.y, s.z) : dir == 2 ? std::max(s.x, s.y) : std::max(s.x, s.z);
      float r = std::max(kMinExtent, Mathf::Abs(key.v0.x) * side);
      float h = Mathf::Abs(key.v0.y) * s[dir];
      float cyl = std::max(0.0f, h - 2 * r);
      c.volume = 4.18879f * r * r * r + Mathf::PI * r * r * cyl;
      if (dir == 0)
        c.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
      else if (dir == 2)
        c.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
      else
        c.shape = std::make_unique<btCapsuleShape>(r, cyl);
      break;
    }
    case ColliderShape::Controller: {
      float r = std::max(kMinExtent, Mathf::Abs(key.v0.x) * std::max(s.x, s.z));
      // The height is raised to at least two radii, which keeps the straight part from going
      // negative.
      float h = std::max(Mathf::Abs(key.v0.y) * s.y, 2 * r);
      c.volume = 4.18879f * r * r * r + Mathf::PI * r * r * (h - 2 * r);
      c.shape = std::make_unique<btCapsuleShape>(r, h - 2 * r);
      break;
    }
    case ColliderShape::Mesh: {
      auto& m = static_cast<const MeshCollider&>(col);
      int nv = static_cast<int>(m.vertices.size());
      c.meshVertices.clear();
      c.meshIndices.clear();
      for (const Vector3& v : m.vertices) {
        // Uses the signed scale, unlike the shapes above, because a mirrored mesh is a different
        // shape.
        Vector3 p = Vector3::Scale(v, key.scale);
        c.meshVertices.insert(c.meshVertices.end(), {p.x, p.y, p.z});
      }
      // Triangles with an index outside the vertices are left out, and so are one or two indices
      // left over at the end.
      for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        int a = m.triangles[i], b = m.triangles[i + 1], d = m.triangles[i + 2];
        if (a < 0 || b < 0 || d < 0 || a >= nv || b >= nv || d >= nv) continue;
        c.meshIndices.insert(c.meshIndices.end(), {a, b, d});
      }
      Bounds bounds;
      if (nv > 0) {
        bounds = Bounds(Vector3::Scale(m.vertices[0], key.scale), Vector3::zero());
        for (const Vector3& v : m.vertices) bounds.Encapsulate(Vector3::Scale(v, key.scale));
      }
      // The box around the mesh stands for its volume, which serves as the collider's weight in
      // the body's centre of mass.
      c.volume = bounds.size.x * bounds.size.y * bounds.size.z;
      // A hull needs just vertices, but a triangle mesh also needs a valid triangle. Otherwise the
      // collider gets a shape that touches nothing. The warning is for meshes that have vertices.
      if (nv == 0 || (!key.convex && c.meshIndices.empty())) {
        if (nv > 0) Debug::LogWarning("mesh collider of " + col.name() + " has no valid triangles");
        c.shape = std::make_unique<btEmptyShape>();
      } else if (key.convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The box is not renewed per point but once after the loop.
        for (size_t i = 0; i < c.meshVertices.size(); i += 3)
          hull->addPoint(btVector3(c.meshVertices[i], c.meshVertices[i + 1], c.meshVertices[i + 2]), false);
        hull->recalcLocalAabb();
        c.shape = std::move(hull);
      } else {
        // Bullet reads the triangles from these buffers and keeps no copy. The two vectors and the
        // array object must live as long as the shape and must not be resized under it.
        c.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(c.meshIndices.size() / 3), c.meshIndices.data(), 3 * static_cast<int>(sizeof(int)), nv,
            c.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
        c.shape = std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true);
      }
      break;
    }
    case ColliderShape::Wheel: c.shape = std::make_unique<btEmptyShape>(); break;
  }
  return true;
}

// Scale is missing from the frame because it is already built into the shape.
btTransform World3D::ColliderFrame(const ColliderRec& c) const {
  const Collider& col = *c.collider;
  Quaternion rot = col.shape() == ColliderShape::Controller ? Quaternion::identity() : col.transform()->rotation();
  return btTransform(Bt(rot), Bt(ColliderCenter(col)));
}

// Bullet puts a body's origin at its centre of mass, while a transform has its own. With com (0,
// 1, 0), position (5, 0, 0) and a quarter turn about z, the origin is (4, 0, 0). WriteBack undoes
// this.
btTransform World3D::BodyFrame(const BodyRec& body, const Vector3& pos, const Quaternion& rot) const {
  return btTransform(Bt(rot), Bt(pos + rot * body.com));
}

// Notes the trigger flag, parent and layer that SyncIn and SyncBody later compare with. A solid
// collider of a Rigidbody just joins the body's list, and Rebuild makes its shape. Any other gets
// a body record and a Bullet object of its own.
void World3D::Place(ColliderRec& c) {
  Collider& col = *c.collider;
  Transform* t = col.transform();
  c.trigger = col.isTrigger && col.shape() != ColliderShape::Controller;
  c.parent = t->parent();
  c.layer = col.gameObject()->layer;
  c.placed = true;
  c.attached = col.shape() == ColliderShape::Controller ? nullptr : col.attachedRigidbody();
  if (c.attached && !c.trigger) {
    BodyRec& body = BodyFor(*c.attached);
    body.colliders.push_back(&c);
    c.body = &body;
    MarkDirty(body);
    return;
  }
  BuildShape(c);
  BodyKind kind = col.shape() == ColliderShape::Controller ? BodyKind::Controller
                  : c.trigger                              ? BodyKind::Trigger
                                                           : BodyKind::Static;
  BodyRec* body = NewBody(kind);
  body->colliders.push_back(&c);
  body->transform = t;
  body->pos = t->position();
  body->rot = t->rotation();
  body->layer = c.layer;
  body->material = col.material;
  body->object = std::make_unique<btCollisionObject>();
  // Must be set before the object enters the world, because the pair filter reads the record from
  // it.
  body->object->setUserPointer(body);
  body->object->setCollisionShape(c.shape.get());
  body->object->setWorldTransform(ColliderFrame(c));
  SetFrictionOf(*body->object, col.material);
  int flags = body->object->getCollisionFlags();
  if (kind == BodyKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (kind == BodyKind::Controller) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body->object->setCollisionFlags(flags);
  c.body = body;
  c.child = -1;
  AddToWorld(*body);
  // A Rigidbody beside a controller is treated as kinematic, which Rebuild finds out, so it is
  // built again.
  if (kind == BodyKind::Controller)
    if (Rigidbody* rb = col.GetComponent<Rigidbody>(); rb && rb->rec_) MarkDirty(*rb->rec_.get());
}

// For a part of a Rigidbody this just detaches the collider and leaves the body to be rebuilt. For
// the other kinds the body record exists for this one collider and goes with it.
void World3D::Unplace(ColliderRec& c) {
  if (!c.placed) return;
  c.placed = false;
  BodyRec* body = c.body;
  c.body = nullptr;
  c.child = -1;
  if (!body) return;
  if (body->kind == BodyKind::Dynamic) {
    std::erase(body->colliders, &c);
    // The body must let go of the shape before it is freed; it is rebuilt at the next flush.
    if (body->inWorld) WakeAround(*body->object);
    RemoveFromWorld(*body);
    if (body->object) {
      // An empty shape fills in until the rebuild, so Bullet holds no pointer to a shape that may
      // soon be freed.
      if (!body->empty) body->empty = std::make_unique<btEmptyShape>();
      body->rigid()->setCollisionShape(body->empty.get());
    }
    body->compound.reset();
    MarkDirty(*body);
    return;
  }
  // Worked out first, because DeleteBody frees the record. Without its controller the Rigidbody
  // may no longer be kinematic, so it too is rebuilt.
  bool controller = body->kind == BodyKind::Controller && c.alive;
  DeleteBody(body);
  if (controller)
    if (Rigidbody* rb = c.collider->GetComponent<Rigidbody>(); rb && rb->rec_) MarkDirty(*rb->rec_.get());
}

// Makes the body's shape, centre of mass and Bullet object from its current colliders. An existing
// object is reused and keeps its speeds; a new one starts with those stored in the component.
void World3D::Rebuild(BodyRec& body) {
  Rigidbody& rb = *body.rb;
  Transform* t = body.transform;
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  body.pos = p;
  body.rot = q;
  btVector3 lv = Bt(rb.velocity_), av = Bt(rb.angularVelocity_);
  if (body.object) {
    lv = body.rigid()->getLinearVelocity();
    av = body.rigid()->getAngularVelocity();
  }
  // Constraints hold their anchors relative to the centre of mass, which may move here. They are
  // dropped now, and Flush creates the missing ones after all rebuilds.
  DropJointsOf(body);
  RemoveFromWorld(body);

  Quaternion qi = Quaternion::Inverse(q);
  struct Local {
    Vector3 pos;
    Quaternion rot;
  };
  std::vector<Local> locals;
  float volume = 0;
  Vector3 weighted;
  for (ColliderRec* c : body.colliders) {
    BuildShape(*c);
    // Places are taken in the body's own space, rotated but not scaled, as the shapes already
    // carry the scale.
    Local l{qi * (ColliderCenter(*c->collider) - p), qi * c->collider->transform()->rotation()};
    locals.push_back(l);
    volume += c->volume;
    weighted += l.pos * c->volume;
  }
  // A centre set by the user wins. Otherwise colliders count by volume: volume 1 at x = 0 and
  // volume 3 at x = 4 give x = 3. If no collider has volume, the first one's place is used.
  if (rb.customCenterOfMass_)
    body.com = rb.centerOfMass_;
  else if (volume > 0)
    body.com = weighted / volume;
  else
    body.com = locals.empty() ? Vector3::zero() : locals[0].pos;

  btCollisionShape* shape = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  // A lone collider that sits unturned on the centre of mass can be the body's shape itself,
  // marked by child -1. Any other arrangement needs a compound, since a bare shape can be neither
  // shifted nor turned against its body.
  if (body.colliders.size() == 1 && (locals[0].pos - body.com).sqrMagnitude() < 1e-12f &&
      Quaternion::Dot(locals[0].rot, Quaternion::identity()) > 1 - 1e-7f) {
    shape = body.colliders[0]->shape.get();
    body.colliders[0]->child = -1;
  } else if (body.colliders.empty()) {
    if (!body.empty) body.empty = std::make_unique<btEmptyShape>();
    shape = body.empty.get();
  } else {
    compound = std::make_unique<btCompoundShape>();
    for (size_t i = 0; i < body.colliders.size(); ++i) {
      compound->addChildShape(btTransform(Bt(locals[i].rot), Bt(locals[i].pos - body.com)), body.colliders[i]->shape.get());
      body.colliders[i]->child = static_cast<int>(i);
    }
    shape = compound.get();
  }
  if (!body.object) {
    // The mass and inertia here are placeholders that ApplyBodySettings replaces below. There is
    // no motion state, so poses are copied by SyncBody and WriteBack.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, btVector3(1, 1, 1));
    body.object = std::make_unique<btRigidBody>(info);
    body.object->setUserPointer(&body);
  } else {
    body.rigid()->setCollisionShape(shape);
  }
  // The old compound is freed here, after the body has been given its new shape.
  body.compound = std::move(compound);
  body.controlled = false;
  if (auto* cc = rb.GetComponent<CharacterController>(); cc && cc->isActiveAndEnabled()) body.controlled = true;
  body.layer = rb.gameObject()->layer;
  // A body has one material, taken from its first collider, even if the others differ.
  body.material = body.colliders.empty() ? PhysicMaterial{} : body.colliders[0]->collider->material;
  SetFrictionOf(*body.object, body.material);
  body.rigid()->setCenterOfMassTransform(BodyFrame(body, p, q));
  body.active = rb.gameObject()->activeInHierarchy();
  body.dirty = false;
  ApplyBodySettings(body, true);
  body.rigid()->setLinearVelocity(lv);
  body.rigid()->setAngularVelocity(av);
  // Forces stored on the component are applied once and then cleared; a kinematic body drops them.
  // This follows ApplyBodySettings because it needs the mass set there: an acceleration of 3 on
  // mass 2 is a force of 6.
  if (!body.kinematic && (rb.pendingForce_ != Vector3::zero() || rb.pendingAcceleration_ != Vector3::zero()))
    body.rigid()->applyCentralForce(Bt(rb.pendingForce_ + rb.pendingAcceleration_ * body.mass));
  rb.pendingForce_ = rb.pendingAcceleration_ = Vector3::zero();
  if (!body.active) RemoveFromWorld(body);
}

// Hands Bullet the settings that differ from those last given. A change of mass or of the
// kinematic state takes the body out of the world and back in, and makes all settings be given
// again.
void World3D::ApplyBodySettings(BodyRec& body, bool force) {
  Rigidbody& rb = *body.rb;
  btRigidBody* r = body.rigid();
  bool kinematic = rb.isKinematic || body.controlled;
  // Bullet takes mass 0 to mean an immovable body, so a dynamic one keeps a tiny mass.
  float mass = std::max(rb.mass, 1e-7f);
  bool structural = force || kinematic != body.kinematic || mass != body.mass;
  if (structural) {
    RemoveFromWorld(body);
    int flags = r->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    r->setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
      btCollisionShape* shape = r->getCollisionShape();
      // An empty shape has no inertia to calculate, so a body without colliders gets a fixed
      // amount per unit of mass, which lets it still turn under torque.
      if (shape && shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE)
        shape->calculateLocalInertia(mass, inertia);
      else
        inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
    }
    r->setMassProps(kinematic ? 0 : mass, inertia);
    r->updateInertiaTensor();
    if (body.active) AddToWorld(body);
    // Kinematic bodies and those with no sleep threshold are kept awake for good. The others start
    // awake, so that a changed body reacts.
    if (kinematic || rb.sleepThreshold <= 0) {
      r->forceActivationState(DISABLE_DEACTIVATION);
    } else {
      r->forceActivationState(ACTIVE_TAG);
      r->activate(true);
    }
    body.kinematic = kinematic;
    body.mass = mass;
  }
  if (structural || rb.sleepThreshold != body.sleep) {
    // Energy per mass e = v^2 / 2: Bullet takes the speeds.
    float speed = std::sqrt(2 * std::max(rb.sleepThreshold, 0.0f));
    // A threshold of 0.005 gives the square root of 0.01, a speed of 0.1. Bullet takes the same
    // number for linear and for angular speed.
    r->setSleepingThresholds(speed, speed);
    if (!kinematic) {
      if (rb.sleepThreshold <= 0)
        r->forceActivationState(DISABLE_DEACTIVATION);
      else if (r->getActivationState() == DISABLE_DEACTIVATION)
        r->forceActivationState(ACTIVE_TAG);
    }
    body.sleep = rb.sleepThreshold;
  }
  if (structural || rb.useGravity != body.useGravity) {
    // Both calls are needed. Bullet gives world gravity to a body whenever it is added unless the
    // flag is set, and setGravity changes what the body holds now.
    if (rb.useGravity && !kinematic) {
      r->setFlags(r->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      r->setGravity(Bt(settings_.gravity));
    } else {
      r->setFlags(r->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      r->setGravity(btVector3(0, 0, 0));
    }
    body.useGravity = rb.useGravity;
  }
  // The converted damping depends on the length of the step, so a new step length means converting
  // again even if the drag is the same.
  if (structural || rb.drag != body.drag || rb.angularDrag != body.angularDrag || lastStep_ != body.damping) {
    r->setDamping(Damping(rb.drag, lastStep_), Damping(rb.angularDrag, lastStep_));
    body.drag = rb.drag;
    body.angularDrag = rb.angularDrag;
    body.damping = lastStep_;
  }
  if (structural || rb.constraints != body.constraints) {
    auto c = rb.constraints;
    using RC = RigidbodyConstraints;
    // A factor of 0 stops forces and impulses from changing the speed along that axis, and 1
    // leaves it free.
    r->setLinearFactor(btVector3(HasFlag(c, RC::FreezePositionX) ? 0 : 1, HasFlag(c, RC::FreezePositionY) ? 0 : 1,
                                 HasFlag(c, RC::FreezePositionZ) ? 0 : 1));
    r->setAngularFactor(btVector3(HasFlag(c, RC::FreezeRotationX) ? 0 : 1, HasFlag(c, RC::FreezeRotationY) ? 0 : 1,
                                  HasFlag(c, RC::FreezeRotationZ) ? 0 : 1));
    body.constraints = c;
  }
}

// The order matters: placing colliders marks bodies dirty, rebuilding gives them their Bullet
// objects, and joints need those objects.
void World3D::Flush() {
  if (!dirty_) return;
  dirty_ = false;
  while (!pending_.empty()) {
    // The list is taken away before it is worked through, so anything queued during placing goes
    // to a fresh list and gets another round.
    auto pending = std::move(pending_);
    pending_.clear();
    for (ColliderRec* c : pending)
      if (c->alive && c->collider->rec_.get() == c && !c->placed) Place(*c);
  }
  for (size_t i = 0; i < bodies_.size(); ++i) {
    BodyRec& b = *bodies_[i];
    if (b.kind == BodyKind::Dynamic && b.dirty && b.rbAlive) Rebuild(b);
  }
  if (filterDirty_) {
    filterDirty_ = false;
    for (auto& b : bodies_)
      if (b->inWorld) {
        // Taking an object out drops its cached pairs, and putting it back makes Bullet ask the
        // filter again. Activation and gravity are then set anew.
        RemoveFromWorld(*b);
        AddToWorld(*b);
        if (b->kind == BodyKind::Dynamic) {
          if (b->kinematic) b->rigid()->forceActivationState(DISABLE_DEACTIVATION);
          else b->rigid()->activate(true);
          b->rigid()->setGravity(b->useGravity && !b->kinematic ? Bt(settings_.gravity) : btVector3(0, 0, 0));
        }
      }
  }
  // Broken joints are skipped, or they would be restored at the next Flush.
  for (auto& j : joints_)
    if (!j->constraint && !j->broken && j->alive) CreateJoint(*j);
}

// The first Flush gives new colliders their objects before poses are compared. The second handles
// what SyncIn found to be out of date.
void World3D::SyncTransforms() {
  Flush();
  SyncIn(false);
  Flush();
}

// ---- the fixed step -----------------------------------------------------------------------

// Reads the transforms moved by game code (and the settings) into the Bullet objects.
void World3D::SyncIn(bool forStep) {
  // Gathered first and handled after the loop, because removing a body reorders bodies_ while it
  // is being walked.
  std::vector<ColliderRec*> replace;
  std::vector<ColliderRec*> stale;
  std::vector<BodyRec*> staleBodies;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    BodyRec& body = *bodies_[i];
    // Whether its contacts need records this step; bodies of several colliders decide per point.
    // Triggers and controllers have no contacts (their overlaps are found apart).
    if (body.kind == BodyKind::Dynamic || body.kind == BodyKind::Static)
      body.heard =
          body.compound || body.colliders.size() != 1 || !body.colliders[0]->alive || Listened(*body.colliders[0]);
    if (body.kind == BodyKind::Dynamic) {
      if (!body.rbAlive) {
        staleBodies.push_back(&body);
        continue;
      }
      // A new parent can mean another Rigidbody, and a changed trigger flag means another kind of
      // object. Such a collider is placed from the start.
      for (ColliderRec* c : body.colliders) {
        if (!c->alive) stale.push_back(c);
        else if (c->collider->isTrigger != c->trigger || c->collider->transform()->parent() != c->parent)
          replace.push_back(c);
      }
      SyncBody(body, forStep);
      continue;
    }
    ColliderRec* c = body.colliders.empty() ? nullptr : body.colliders[0];
    if (!c || !c->alive) {
      if (c) stale.push_back(c);
      continue;
    }
    Collider& col = *c->collider;
    // The trigger test must match the one in Place, where a controller does not count as a
    // trigger. Otherwise such a collider would be placed again at each sync.
    if ((col.isTrigger && col.shape() != ColliderShape::Controller) != c->trigger || col.transform()->parent() != c->parent) {
      replace.push_back(c);
      continue;
    }
    SyncBody(body, forStep);
  }
  for (BodyRec* b : staleBodies) {
    // The Rigidbody died without saying so; its colliders go back to being placed afresh.
    DropJointsOf(*b);
    auto orphans = b->colliders;
    b->colliders.clear();
    DeleteBody(b);
    for (ColliderRec* c : orphans) {
      c->placed = false;
      c->body = nullptr;
      if (c->alive) pending_.push_back(c);
      else stale.push_back(c);
    }
    dirty_ = true;
  }
  // Records of dead colliders leave the body and the lists before they are freed.
  for (ColliderRec* c : stale) {
    Unplace(*c);
    std::erase(pending_, c);
    std::erase(wheels_, c);
    std::erase_if(colliders_, [&](auto& p) { return p.get() == c; });
  }
  for (ColliderRec* c : replace) {
    Unplace(*c);
    pending_.push_back(c);
    dirty_ = true;
  }
}

// Returns whether the object was moved.
bool World3D::SyncBody(BodyRec& body, bool forStep) {
  Transform* t = body.transform;
  if (body.kind != BodyKind::Dynamic) {
    // A trigger takes no part in the step: it is placed (its shape, layer and frame) after it,
    // where its overlaps are tested (see Step), so the step does not place it twice.
    if (forStep && body.kind == BodyKind::Trigger) return false;
    ColliderRec& c = *body.colliders[0];
    int layer = c.collider->gameObject()->layer;
    // A new shape or layer takes the object out and back in, so the pairs are worked out afresh.
    if (BuildShape(c)) {
      RemoveFromWorld(body);
      body.object->setCollisionShape(c.shape.get());
      body.object->setWorldTransform(ColliderFrame(c));
      AddToWorld(body);
    } else if (layer != body.layer) {
      RemoveFromWorld(body);
      AddToWorld(body);
    }
    c.layer = body.layer = layer;
    if (body.kind == BodyKind::Trigger) {
      // A trigger is placed by its frame (its centre and rotation), which is what it keeps.
      // Nothing it rides on moved and its centre is the same: it is where it was.
      Vector3 local = LocalCenter(*c.collider);
      std::vector<const Transform*>& chain = body.chain;
      // The transforms from the trigger up to its root are kept in a list, gathered anew when
      // sceneSerial has changed. The point stored for the old chain no longer holds then.
      if (body.chainSerial != detail::sceneSerial || chain.empty() || chain.front() != t) {
        body.chainSerial = detail::sceneSerial;
        chain.clear();
        for (const Transform* n = t; n; n = n->parent()) chain.push_back(n);
        body.pointKept = false;
      }
      // The lowest link that changed since the trigger was placed (the links are read side by
      // side, not one after the other up the parents).
      size_t changed = 0;
      while (changed < chain.size() && chain[changed]->changedAt() <= body.syncedAt) ++changed;
      bool sameLocal = Same(local, body.localCentre);
      // A syncedAt of 0 means the trigger has not been placed yet, so it goes on even if no link
      // looks changed.
      if (body.syncedAt && changed == chain.size() && sameLocal) return false;
      body.syncedAt = detail::poseEpoch;
      body.localCentre = local;
      Quaternion q = chain.back()->localRotation();
      // Multiplies from the root down to the trigger, since each local rotation is relative to its
      // parent.
      for (size_t i = chain.size() - 1; i-- > 0;) q = q * chain[i]->localRotation();
      Vector3 centre;
      if (!PointShape(c.collider->shape())) {
        centre = ColliderCenter(*c.collider);
      } else if (body.pointKept && sameLocal && changed + 1 >= chain.size()) {
        centre = PointFromOwn(*chain.back(), body.rootPoint);
      } else {
        Vector3 p = local;
        // Stops one link short of the world, so the result can be kept in rootPoint and used again
        // when the root alone moves.
        for (size_t i = 0; i + 1 < chain.size(); ++i) p = PointFromOwn(*chain[i], p);
        body.rootPoint = p;
        body.pointKept = true;
        centre = PointFromOwn(*chain.back(), p);
      }
      // A link can count as changed and still leave the trigger in place, for instance after being
      // set to the pose it had.
      if (Same(centre, body.pos) && Same(q, body.rot)) return false;
      body.pos = centre;
      body.rot = q;
      body.object->setWorldTransform(btTransform(Bt(q), Bt(centre)));
      // The box is now out of date. It is renewed when FreshTriggerBounds is called, so a trigger
      // that moves often without being queried costs little.
      if (body.inWorld) LeaveBounds(body);
      return true;
    }
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    if (Same(p, body.pos) && Same(q, body.rot)) return false;
    body.pos = p;
    body.rot = q;
    bool wake = body.kind == BodyKind::Static && body.inWorld;
    // Wakes what rested on the old place; the second call, after the move, wakes what the object
    // now touches.
    if (wake) WakeAround(*body.object);
    body.object->setWorldTransform(ColliderFrame(c));
    if (body.inWorld) UpdateBounds(body);
    if (wake) WakeAround(*body.object);
    return true;
  }

  Rigidbody& rb = *body.rb;
  bool active = rb.gameObject()->activeInHierarchy();
  // An inactive body leaves the world but keeps its record. When it becomes active again it is
  // rebuilt at the next Flush.
  if (active != body.active) {
    body.active = active;
    if (active) {
      MarkDirty(body);
    } else {
      DropJointsOf(body);
      RemoveFromWorld(body);
    }
  }
  if (!active || body.dirty || !body.object) return false;
  for (ColliderRec* c : body.colliders) {
    // A changed collider size alters the centre of mass and inertia, so the whole body is rebuilt.
    ShapeKey key = KeyOf(*c->collider);
    // Mirrors what BuildShape does for colliders of a body. Without it a mesh not marked convex
    // would differ each time and have its body rebuilt at every sync.
    if (key.kind == ColliderShape::Mesh) key.convex = true;
    if (!(key == c->key)) {
      MarkDirty(body);
      return false;
    }
  }
  btRigidBody* r = body.rigid();
  // A body none of whose transforms changed since it last read them is where it was: its pose
  // and its colliders' places on it are what it holds.
  bool still = body.syncedAt != 0 && !PoseChanged(body);
  // Taken before the transforms are read, so a change made later carries a newer stamp and is
  // noticed next time.
  uint64_t readAt = detail::poseEpoch;
  Vector3 p = still ? body.pos : t->position();
  Quaternion q = still ? body.rot : t->rotation();
  bool moved = !Same(p, body.pos) || !Same(q, body.rot);
  // Children that moved against the body.
  if (!still && !body.colliders.empty()) {
    Quaternion qi = Quaternion::Inverse(q);
    for (ColliderRec* c : body.colliders) {
      Vector3 lp = qi * (ColliderCenter(*c->collider) - p) - body.com;
      Quaternion lr = qi * c->collider->transform()->rotation();
      // A collider that is itself the body's shape cannot be shifted, so moving it calls for a
      // rebuild into a compound. A compound's child is moved in place, and the centre of mass
      // stays where it was until the next rebuild.
      if (c->child < 0) {
        if (lp.sqrMagnitude() > 1e-10f || Quaternion::Dot(lr, Quaternion::identity()) < 1 - 1e-6f) {
          MarkDirty(body);
          return false;
        }
      } else if (body.compound) {
        btTransform now(Bt(lr), Bt(lp));
        const btTransform& was = body.compound->getChildTransform(c->child);
        if ((was.getOrigin() - now.getOrigin()).length2() > 1e-10f ||
            std::abs(was.getRotation().dot(now.getRotation())) < 1 - 1e-6f)
          body.compound->updateChildTransform(c->child, now, true);
      }
    }
  }
  int layer = rb.gameObject()->layer;
  if (layer != body.layer) {
    body.layer = layer;
    // Leaving and entering again makes Bullet ask the filter about pairs under the new layer.
    RemoveFromWorld(body);
    AddToWorld(body);
    body.kinematic ? r->forceActivationState(DISABLE_DEACTIVATION) : r->activate(true);
    r->setGravity(body.useGravity && !body.kinematic ? Bt(settings_.gravity) : btVector3(0, 0, 0));
  }
  ApplyBodySettings(body, false);
  body.syncedAt = readAt;
  if (moved) {
    body.pos = p;
    body.rot = q;
    btTransform frame = BodyFrame(body, p, q);
    if (body.kinematic) {
      // Only the world transform is set, which leaves Bullet's older interpolation pose alone.
      // Bullet derives a kinematic body's speed from the difference, so it can push what it meets.
      // The dynamic branch sets both, and the jump adds no speed.
      r->setWorldTransform(frame);
    } else {
      r->setCenterOfMassTransform(frame);
      r->activate(true);
    }
    // The step renews the boxes of the awake bodies itself; anything asked before it renews
    // them first.
    if (body.inWorld) {
      if (forStep && r->isActive()) boundsStale_ = true;
      else world_->updateSingleAabb(r);
    }
  }
  // Requested moves are used up by a fixed step and left waiting by SyncTransforms. If just the
  // position or just the rotation was asked for, the other comes from the current pose. The moved
  // flag makes WriteBack store the result.
  if (forStep && (rb.hasMovePosition_ || rb.hasMoveRotation_)) {
    Vector3 tp = rb.hasMovePosition_ ? rb.movePosition_ : p;
    Quaternion tq = rb.hasMoveRotation_ ? rb.moveRotation_.normalized() : q;
    rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    btTransform frame = BodyFrame(body, tp, tq);
    if (body.kinematic) {
      r->setWorldTransform(frame);
      body.moved = true;
    } else {
      r->setCenterOfMassTransform(frame);
      r->activate(true);
      body.moved = true;
    }
  }
  return moved;
}

// Looks at the body's own transform, its parents, and the transforms between each collider and the
// body. A stamp left by WriteBack does not count as a change, or each simulated body would seem
// moved by game code at the next step.
bool World3D::PoseChanged(const BodyRec& body) {
  const Transform* t = body.transform;
  if (t->changedAt() > body.syncedAt && t->changedAt() != body.writtenAt) return true;
  if (t->parent() && t->parent()->ChangedSince(body.syncedAt)) return true;
  for (const ColliderRec* c : body.colliders)
    for (const Transform* n = c->collider->transform(); n && n != t; n = n->parent())
      if (n->changedAt() > body.syncedAt) return true;
  return false;
}

// Caps the spin of the bodies and writes their poses to their transforms.
void World3D::WriteBack() {
  for (auto& bp : bodies_) {
    BodyRec& body = *bp;
    if (body.kind != BodyKind::Dynamic || !body.object) continue;
    btRigidBody* r = body.rigid();
    if (!body.kinematic && body.rb) {
      float maxW = body.rbAlive ? body.rb->maxAngularVelocity : 7.0f;
      btVector3 w = r->getAngularVelocity();
      // Scales the spin and keeps its axis: a spin of 20 with a limit of 7 is multiplied by 0.35.
      // A negative limit means none.
      if (maxW >= 0 && w.length2() > maxW * maxW) r->setAngularVelocity(w * (maxW / w.length()));
    }
    if (!body.inWorld || !body.active) continue;
    // A kinematic body is written only after a requested move, and a dynamic one if it is awake or
    // was moved. Sleeping bodies leave their transforms untouched.
    if (body.kinematic ? !body.moved : !(r->isActive() || body.moved)) continue;
    body.moved = false;
    const btTransform& frame = r->getWorldTransform();
    Quaternion q = Eq(frame.getRotation());
    // The reverse of BodyFrame: steps back from the centre of mass to the transform's origin.
    Vector3 p = Ev(frame.getOrigin()) - q * body.com;
    Transform* t = body.transform;
    uint64_t before = t->changedAt();
    t->SetPositionAndRotation(p, q);
    // Remembers the stamp of this write for PoseChanged, unless the transform kept its old one.
    if (t->changedAt() != before) body.writtenAt = t->changedAt();
    if (t->parent()) {
      // Going through a parent's space rounds the pose. Keeping the value as it reads back stops
      // SyncBody from taking the rounding for a move.
      body.pos = t->position();
      body.rot = t->rotation();
    } else {
      body.pos = p;
      body.rot = q;
    }
  }
}

void World3D::Step(float dt) {
  // Set before the settings are read in, because damping is converted with it.
  if (dt != lastStep_) lastStep_ = dt;
  SettingsChanged();
  Flush();
  SyncIn(true);
  Flush();
  StepJoints(dt);
  StepWheels(dt);
  // Kept because the solver overwrites the speeds the bodies had on impact.
  for (auto& b : bodies_)
    if (b->kind == BodyKind::Dynamic && b->object) b->preVelocity = Ev(b->rigid()->getLinearVelocity());
  if (timeSteps) {
    auto t0 = std::chrono::steady_clock::now();
    // With 0 substeps Bullet advances by exactly dt in one step and carries no leftover time over.
    world_->stepSimulation(dt, 0, dt);
    stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  } else {
    world_->stepSimulation(dt, 0, dt);
  }
  // Bullet renews the boxes before it moves the bodies, so after a step they lag behind the poses.
  boundsStale_ = true;
  WriteBack();
  // Triggers and controllers on children of bodies moved with them.
  for (auto& b : bodies_)
    if ((b->kind == BodyKind::Trigger || b->kind == BodyKind::Controller) && !b->colliders.empty() &&
        b->colliders[0]->alive)
      SyncBody(*b, false);
  // Bullet disables a constraint that was loaded past its breaking limit. It is noted here so that
  // Flush does not make it again.
  for (auto& j : joints_)
    if (j->constraint && !j->broken && !j->constraint->isEnabled()) j->broken = true;
  // Comes last, so handlers see the poses this step produced.
  RaiseEvents();
}

}  // namespace engine::detail
