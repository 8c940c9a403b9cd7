/*
 * Keeps a Box2D world in step with the scene's 2D colliders and rigidbodies. Registration only
 * records and queues; Flush later places queued colliders, builds bodies marked dirty and
 * refilters contacts. On a fixed step, SyncIn carries scene changes into Box2D, the solver runs,
 * WriteBack copies poses to the transforms, and events are raised last. The records are
 * heap-allocated and owned by two vectors, while components, fixtures and the pending queue hold
 * plain pointers to them, so a record has to be detached before it is freed. The dirty flags, on
 * the world and on each body record, decide how much is redone.
 */
#include "engine/physics/detail/World2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::detail {
namespace {

// Turns v counter-clockwise by a radians: (1, 0) turned by PI/2 gives (0, 1).
Vector2 Rotate(const Vector2& v, float a) {
  float c = std::cos(a), s = std::sin(a);
  return Vector2(c * v.x - s * v.y, s * v.x + c * v.y);
}

b2BodyType TypeOf(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Brings a difference of angles into -PI..PI so that a turn takes the short way: -340 degrees, in
// radians, comes back as +20 degrees.
float WrapAngle(float a) {
  while (a > Mathf::PI) a -= 2 * Mathf::PI;
  while (a < -Mathf::PI) a += 2 * Mathf::PI;
  return a;
}

// Null for boxes and circles. KeyOf and SameKey dereference the result without a check, which
// holds because they handle those two shapes in earlier cases.
const std::vector<Vector2>* PointsOf(const Collider2D& c) {
  if (c.shape() == Collider2DShape::Polygon) return &static_cast<const PolygonCollider2D&>(c).points;
  if (c.shape() == Collider2DShape::Edge) return &static_cast<const EdgeCollider2D&>(c).points;
  return nullptr;
}

// Order counts: the same points listed in another order are a change and lead to new fixtures.
bool SamePoints(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}

}  // namespace

// A rotation about z alone has z = sin(a/2) and w = cos(a/2), so the angle is twice their atan2: z
// = w = 0.707 gives 2 * 45 = 90 degrees, returned in radians. A rotation tilted about x or y goes
// through the Euler angles instead.
float World2D::AngleOf(const Quaternion& q) {
  if (Mathf::Abs(q.x) < 1e-6f && Mathf::Abs(q.y) < 1e-6f) return 2 * std::atan2(q.z, q.w);
  return q.eulerAngles().z * Mathf::Deg2Rad;
}

bool World2D::Filter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  Collider2DRec* a = RecOf(fa);
  Collider2DRec* b = RecOf(fb);
  // A fixture without a record has no layer or ignore list here, so Box2D's own category and mask
  // bits decide.
  if (!a || !b) return b2ContactFilter::ShouldCollide(fa, fb);
  // Sensors are tested by hand after the step.
  if (fa->IsSensor() || fb->IsSensor() || a == b) return false;
  return world->Collide(*a, *b);
}

World2D::World2D(Physics2DSettings& settings) : settings_(settings) {
  appliedGravity_ = settings.gravity;
  world_ = std::make_unique<b2World>(B2(settings.gravity));
  // Box2D keeps only a pointer to the filter and does not own it, so filter_ has to outlive
  // world_; the destructor resets world_ explicitly while the filter still exists.
  filter_.world = this;
  world_->SetContactFilter(&filter_);
}

World2D::~World2D() {
  // Living components lose their links first, so a later RemoveBody or RemoveCollider on them
  // returns early instead of reaching a freed record. Resetting the world then frees the Box2D
  // bodies and fixtures together, with no need to destroy them one by one.
  for (auto& b : bodies_)
    if (Rigidbody2D* rb = b->rbAlive.get()) rb->rec_.set(nullptr);
  for (auto& c : colliders_)
    if (Collider2D* col = c->alive.get()) col->rec_.set(nullptr);
  world_.reset();
  bodies_.clear();
  colliders_.clear();
}

// Reads the layer copied into the record, not the one on the game object, so a layer change counts
// only after SyncIn or Flush has refreshed the copy.
bool World2D::Collide(const Collider2DRec& a, const Collider2DRec& b) const {
  return settings_.layers.Collide(a.layer, b.layer) && !IsIgnored(a.collider, b.collider);
}

// Only marks the work. The next Flush reads the layers again and refilters the fixtures, so many
// changes in a row cost one pass.
void World2D::FilterChanged() {
  filterDirty_ = true;
  dirty_ = true;
}

void World2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  if (!a || !b || a == b) return;
  ignored_.Set(a->GetInstanceID(), b->GetInstanceID(), ignore);
  FilterChanged();
}

bool World2D::IsIgnored(const Collider2D* a, const Collider2D* b) const {
  return a && b && ignored_.Has(a->GetInstanceID(), b->GetInstanceID());
}

// ---- registration -------------------------------------------------------------------------

void World2D::AddCollider(Collider2D& c) {
  // The collider gets a record but no fixtures yet; Flush places it. A second call for the same
  // collider does nothing.
  if (c.rec_) return;
  auto rec = std::make_unique<Collider2DRec>();
  rec->collider = &c;
  rec->alive = &c;
  rec->id = c.GetInstanceID();
  c.rec_.set(rec.get());
  pending_.push_back(rec.get());
  colliders_.push_back(std::move(rec));
  dirty_ = true;
}

void World2D::RemoveCollider(Collider2D& c) {
  Collider2DRec* rec = c.rec_.get();
  if (!rec) return;
  c.rec_.set(nullptr);
  // The queue holds a plain pointer, so it has to go before the record is freed, or Flush would
  // read freed memory.
  std::erase(pending_, rec);
  Unplace(*rec);
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](auto& p) { return p.get() == rec; });
  if (it != colliders_.end()) {
    // Swap and pop avoids shifting the vector but changes its order. Pointers to the other records
    // stay valid because the vector holds unique_ptrs.
    std::swap(*it, colliders_.back());
    colliders_.pop_back();
  }
}

void World2D::AddBody(Rigidbody2D& rb) {
  if (rb.rec_) return;
  BodyFor(rb);
  // Colliders placed earlier, on static bodies of their own or on another rigidbody, move to this
  // one if it is now their attached rigidbody. Those not yet placed are skipped, since Place looks
  // up the rigidbody itself.
  for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>()) {
    Collider2DRec* rec = c->rec_.get();
    if (rec && rec->placed && rec->attached != &rb && c->attachedRigidbody() == &rb) {
      Unplace(*rec);
      pending_.push_back(rec);
    }
  }
  dirty_ = true;
}

void World2D::RemoveBody(Rigidbody2D& rb) {
  Body2DRec* body = rb.rec_.get();
  if (!body) return;
  rb.rec_.set(nullptr);
  // The velocities go back into the component, where Rebuild picks them up if the rigidbody is
  // registered again.
  if (body->body) {
    rb.velocity_ = V2(body->body->GetLinearVelocity());
    rb.angularVelocity_ = body->body->GetAngularVelocity() * Mathf::Rad2Deg;
  }
  auto orphans = body->colliders;
  for (Collider2DRec* c : orphans) {
    // The fixtures are dropped while c->body is still set, because DropFixtures reaches the Box2D
    // body through it. The collider then waits in the queue for Flush to place it anew.
    DropFixtures(*c);
    c->placed = false;
    c->body = nullptr;
    c->attached = nullptr;
    pending_.push_back(c);
  }
  body->colliders.clear();
  DeleteBody(body);
  dirty_ = true;
}

// Returns the existing record or makes one without a Box2D body; Rebuild creates that later. Place
// can therefore ask for a rigidbody's record before AddBody has run for it, and AddBody then
// returns early.
Body2DRec& World2D::BodyFor(Rigidbody2D& rb) {
  if (Body2DRec* b = rb.rec_.get()) return *b;
  auto body = std::make_unique<Body2DRec>();
  body->rb = &rb;
  body->rbAlive = &rb;
  body->transform = rb.transform();
  rb.rec_.set(body.get());
  Body2DRec* raw = body.get();
  bodies_.push_back(std::move(body));
  dirty_ = true;
  return *raw;
}

// Moving a static body does not wake what rests on it, so sleeping bodies would hang in the air.
// This wakes the non-static bodies whose fixtures are found in the bounds of the given body's
// fixtures. Proxy 0 is enough because the circle, polygon and edge shapes made here have a single
// child.
void World2D::WakeAround(b2Body& body) {
  // A disabled body's fixtures have left the broad phase and have no bounds to ask about.
  if (!body.IsEnabled()) return;
  Gather gather;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) world_->QueryAABB(&gather, f->GetAABB(0));
  for (b2Fixture* f : gather.found)
    if (f->GetBody() != &body && f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
}

// Frees the record too, so the pointer passed in is dead afterwards. Callers first clear the body
// pointer of the colliders attached to it. The swap changes the order of bodies_, which is why
// SyncIn deletes only after its loop.
void World2D::DeleteBody(Body2DRec* body) {
  if (body->body) world_->DestroyBody(body->body);
  body->body = nullptr;
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& p) { return p.get() == body; });
  if (it == bodies_.end()) return;
  std::swap(*it, bodies_.back());
  bodies_.pop_back();
}

// ---- fixtures -----------------------------------------------------------------------------

Shape2DKey World2D::KeyOf(const Collider2DRec& c) const {
  // Takes a snapshot of what the fixtures are made from. SameKey later compares it with the live
  // collider to tell whether they must be made again.
  const Collider2D& col = *c.collider;
  Shape2DKey k;
  k.kind = col.shape();
  k.offset = col.offset;
  Vector3 s = col.transform()->lossyScale();
  k.scale = Vector2(s.x, s.y);
  k.density = col.density;
  k.material = col.material;
  k.trigger = c.trigger;
  switch (col.shape()) {
    case Collider2DShape::Box: k.size = static_cast<const BoxCollider2D&>(col).size; break;
    case Collider2DShape::Circle: k.radius = static_cast<const CircleCollider2D&>(col).radius; break;
    default: k.points = *PointsOf(col); break;
  }
  const Body2DRec* body = c.body;
  if (body && body->transform != col.transform()) {
    Transform* bt = body->transform;
    Transform* ct = col.transform();
    float ba = AngleOf(bt->rotation());
    // The collider's pose is put into the body's frame, in world units because a Box2D body has no
    // scale. With the body at (1, 0) turned by 90 degrees and the collider at (1, 2), d is (0, 2)
    // and localPos becomes (2, 0).
    Vector3 d = ct->position() - bt->position();
    k.localPos = Rotate(Vector2(d.x, d.y), -ba);
    k.localAngle = AngleOf(ct->rotation()) - ba;
  }
  return k;
}

bool World2D::SameKey(const Shape2DKey& k, const Collider2DRec& c) const {
  // The trigger flag is left out of the comparison because SyncIn handles a change of it by
  // placing the collider again.
  const Collider2D& col = *c.collider;
  Vector3 s = col.transform()->lossyScale();
  if (k.kind != col.shape() || !Same(k.offset, col.offset) || !Same(k.scale, Vector2(s.x, s.y)) ||
      k.density != col.density || k.material.friction != col.material.friction ||
      k.material.bounciness != col.material.bounciness)
    return false;
  switch (col.shape()) {
    case Collider2DShape::Box:
      if (!Same(k.size, static_cast<const BoxCollider2D&>(col).size)) return false;
      break;
    case Collider2DShape::Circle:
      if (k.radius != static_cast<const CircleCollider2D&>(col).radius) return false;
      break;
    default:
      if (!SamePoints(k.points, *PointsOf(col))) return false;
      break;
  }
  const Body2DRec* body = c.body;
  // A collider on a child object can move against its body with its own fields unchanged, so its
  // relative pose is worked out again and compared as well.
  if (body && body->transform != col.transform()) {
    Shape2DKey now = KeyOf(c);
    return Same(now.localPos, k.localPos) && now.localAngle == k.localAngle;
  }
  return true;
}

void World2D::MakeFixtures(Collider2DRec& c) {
  Body2DRec& body = *c.body;
  // Without a Box2D body there is nothing to attach to yet; Rebuild calls this again once it has
  // made one.
  if (!body.body) return;
  const Collider2D& col = *c.collider;
  c.key = KeyOf(c);
  const Shape2DKey& k = c.key;
  // Collider space to body space, in the order scale, turn, shift. With scale (2, 1), localAngle
  // of 90 degrees and localPos (3, 0), the point (1, 0) goes to (2, 0), then (0, 2), then (3, 2).
  auto map = [&](const Vector2& p) {
    Vector2 s(p.x * k.scale.x, p.y * k.scale.y);
    return k.localPos + Rotate(s, k.localAngle);
  };
  b2FixtureDef fd;
  fd.density = std::max(k.density, 0.0f);
  fd.friction = k.material.friction;
  fd.restitution = k.material.bounciness;
  fd.isSensor = c.trigger;
  // Leads from a fixture back to its record, so the record must keep its address as long as the
  // fixture lives.
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  auto addPolygon = [&](const std::vector<Vector2>& pts) {
    // b2PolygonShape::Set needs at least three points, no more than its fixed maximum, and some
    // area, so other input yields no fixture. The order of points may be either way round, as
    // after a negative scale, because Set builds the hull itself.
    if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices || Mathf::Abs(SignedArea2(pts)) < 2e-6f) return;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < pts.size(); ++i) v[i] = B2(pts[i]);
    b2PolygonShape shape;
    shape.Set(v, static_cast<int32>(pts.size()));
    fd.shape = &shape;
    // CreateFixture clones the shape, so the local one may go out of scope.
    c.fixtures.push_back(body.body->CreateFixture(&fd));
  };
  switch (k.kind) {
    case Collider2DShape::Box: {
      Vector2 h = k.size * 0.5f;
      addPolygon({map(k.offset + Vector2(-h.x, -h.y)), map(k.offset + Vector2(h.x, -h.y)),
                  map(k.offset + Vector2(h.x, h.y)), map(k.offset + Vector2(-h.x, h.y))});
      break;
    }
    case Collider2DShape::Circle: {
      b2CircleShape shape;
      shape.m_p = B2(map(k.offset));
      // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 with scale (2, -3)
      // gives 1.5. The lower bound keeps a zero radius or scale from making an empty shape.
      shape.m_radius = std::max(Mathf::Abs(k.radius) * std::max(Mathf::Abs(k.scale.x), Mathf::Abs(k.scale.y)), 1e-3f);
      fd.shape = &shape;
      c.fixtures.push_back(body.body->CreateFixture(&fd));
      break;
    }
    case Collider2DShape::Polygon: {
      std::vector<Vector2> pts;
      for (const Vector2& p : k.points) pts.push_back(map(p + k.offset));
      // Box2D polygons are convex and limited in vertices, so other outlines are cut into
      // triangles. One collider can thus own many fixtures, which share its record.
      if (pts.size() <= b2_maxPolygonVertices && IsConvex(pts)) {
        addPolygon(pts);
      } else {
        for (const auto& tri : Triangulate(pts)) addPolygon({tri[0], tri[1], tri[2]});
      }
      if (c.fixtures.empty()) Debug::LogWarning("polygon collider of " + col.name() + " has no area");
      break;
    }
    case Collider2DShape::Edge: {
      // An open chain: four points give three segments, and the last is not joined to the first.
      // Writing i + 1 < size keeps an empty list from wrapping around below zero.
      for (size_t i = 0; i + 1 < k.points.size(); ++i) {
        Vector2 a = map(k.points[i] + k.offset), b = map(k.points[i + 1] + k.offset);
        // Skips segments shorter than 1e-5, which have no usable direction.
        if ((b - a).sqrMagnitude() < 1e-10f) continue;
        b2EdgeShape shape;
        shape.SetTwoSided(B2(a), B2(b));
        fd.shape = &shape;
        c.fixtures.push_back(body.body->CreateFixture(&fd));
      }
      break;
    }
  }
}

void World2D::DropFixtures(Collider2DRec& c) {
  // Must run before c.body is cleared or the Box2D body is destroyed, since DestroyFixture needs
  // the owning body.
  if (c.body && c.body->body)
    for (b2Fixture* f : c.fixtures) c.body->body->DestroyFixture(f);
  c.fixtures.clear();
}

void World2D::Place(Collider2DRec& c) {
  Collider2D& col = *c.collider;
  Transform* t = col.transform();
  // These copies are what SyncIn compares with the live collider to notice a new trigger flag,
  // parent or layer.
  c.trigger = col.isTrigger;
  c.parent = t->parent();
  c.layer = col.gameObject()->layer;
  c.placed = true;
  c.attached = col.attachedRigidbody();
  if (c.attached) {
    Body2DRec& body = BodyFor(*c.attached);
    body.colliders.push_back(&c);
    c.body = &body;
    // A finished body takes the new fixtures at once. One still waiting for Rebuild is left alone,
    // because Rebuild makes the fixtures of all its colliders in one go.
    if (body.body && !body.dirty) {
      MakeFixtures(c);
      // Box2D recomputes the mass when it adds a fixture with density, which overwrites the mass
      // set from the rigidbody, so ApplyMass has to run again.
      body.massDirty = true;
    } else {
      body.dirty = true;
    }
    dirty_ = true;
    return;
  }
  // Without a rigidbody the collider gets a static body of its own, complete here and needing no
  // Rebuild. Its rb stays null, and that is how the other methods tell such bodies apart.
  auto owned = std::make_unique<Body2DRec>();
  Body2DRec& body = *owned;
  bodies_.push_back(std::move(owned));
  body.transform = t;
  body.pos = t->position();
  body.rot = t->rotation();
  body.dirty = false;
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position.Set(body.pos.x, body.pos.y);
  def.angle = AngleOf(body.rot);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
  body.body = world_->CreateBody(&def);
  body.colliders.push_back(&c);
  c.body = &body;
  MakeFixtures(c);
}

void World2D::Unplace(Collider2DRec& c) {
  // Makes a repeated call harmless.
  if (!c.placed) return;
  c.placed = false;
  Body2DRec* body = c.body;
  DropFixtures(c);
  c.body = nullptr;
  if (!body) return;
  // A rigidbody's record outlives its colliders and only needs its mass worked out again. A static
  // body made by Place exists for this one collider and goes with it.
  if (body->rb) {
    std::erase(body->colliders, &c);
    body->massDirty = true;
    dirty_ = true;
    return;
  }
  body->colliders.clear();
  DeleteBody(body);
}

void World2D::Rebuild(Body2DRec& body) {
  Rigidbody2D& rb = *body.rb;
  Transform* t = body.transform;
  // Remembering the pose handed to Box2D keeps the next SyncIn from taking it for a move made by
  // the scene.
  body.pos = t->position();
  body.rot = t->rotation();
  if (!body.body) {
    b2BodyDef def;
    def.type = TypeOf(rb.bodyType);
    def.position.Set(body.pos.x, body.pos.y);
    def.angle = AngleOf(body.rot);
    // A new body starts with the velocities stored in the component, such as those RemoveBody
    // saved. A body that already exists is only moved and keeps its present motion.
    def.linearVelocity = B2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    def.awake = rb.sleepMode != RigidbodySleepMode2D::StartAsleep;
    body.body = world_->CreateBody(&def);
  } else {
    body.body->SetTransform(b2Vec2(body.pos.x, body.pos.y), AngleOf(body.rot));
  }
  for (Collider2DRec* c : body.colliders) {
    DropFixtures(*c);
    MakeFixtures(*c);
  }
  body.dirty = false;
  body.active = rb.gameObject()->activeInHierarchy();
  // Forced, because a new Box2D body has defaults that the remembered settings say nothing about.
  ApplySettings(body, true);
}

// Hands Box2D only the settings that differ from the copies in the record, unless forced. That
// matters because some setters do real work: SetType destroys contacts and wakes the body. The
// mass comes last, since SetType and SetFixedRotation both reset it.
void World2D::ApplySettings(Body2DRec& body, bool force) {
  Rigidbody2D& rb = *body.rb;
  b2Body* b = body.body;
  if (force || rb.bodyType != body.type) {
    b->SetType(TypeOf(rb.bodyType));
    body.type = rb.bodyType;
    body.massDirty = true;
  }
  if (force || rb.gravityScale != body.gravityScale) {
    b->SetGravityScale(rb.gravityScale);
    body.gravityScale = rb.gravityScale;
  }
  if (force || rb.drag != body.drag) {
    // Negative damping would speed the body up, so it counts as zero. The copy keeps the raw
    // value, so an unchanged negative drag is not applied again each step.
    b->SetLinearDamping(std::max(rb.drag, 0.0f));
    body.drag = rb.drag;
  }
  if (force || rb.angularDrag != body.angularDrag) {
    b->SetAngularDamping(std::max(rb.angularDrag, 0.0f));
    body.angularDrag = rb.angularDrag;
  }
  if (force || rb.constraints != body.constraints) {
    b->SetFixedRotation(HasFlag(rb.constraints, RigidbodyConstraints2D::FreezeRotation));
    body.constraints = rb.constraints;
    body.massDirty = true;
  }
  if (rb.mass != body.mass || rb.useAutoMass != body.autoMass) body.massDirty = true;
  if (force || (rb.sleepMode != RigidbodySleepMode2D::NeverSleep) != b->IsSleepingAllowed())
    b->SetSleepingAllowed(rb.sleepMode != RigidbodySleepMode2D::NeverSleep);
  bool enabled = body.active && rb.simulated;
  if (force || enabled != b->IsEnabled()) b->SetEnabled(enabled);
  body.simulated = rb.simulated;
  if (body.massDirty) ApplyMass(body);
}

void World2D::ApplyMass(Body2DRec& body) {
  Rigidbody2D& rb = *body.rb;
  b2Body* b = body.body;
  body.massDirty = false;
  body.mass = rb.mass;
  body.autoMass = rb.useAutoMass;
  // Computes mass, centre and inertia from the fixtures' densities. For automatic mass that is
  // already the result; otherwise it supplies the proportions to scale.
  b->ResetMassData();
  if (rb.bodyType != RigidbodyType2D::Dynamic || rb.useAutoMass) return;
  b2MassData md;
  b->GetMassData(&md);
  // Box2D turns a mass of zero or less into 1, so a small positive floor is used instead.
  float m = std::max(rb.mass, 1e-4f);
  if (md.mass > 0) {
    // Inertia grows in proportion to mass: fixtures weighing 4 with inertia 2, set to mass 1, end
    // up with 0.5. Without any fixture mass there is nothing to scale, so a body of mass 5 gets
    // inertia 0.5 about its origin.
    md.I *= m / md.mass;
  } else {
    md.center.SetZero();
    md.I = 0.1f * m;
  }
  md.mass = m;
  b->SetMassData(&md);
}

void World2D::Flush() {
  if (!dirty_) return;
  // Cleared before the work, so a change flagged meanwhile leads to another pass instead of being
  // lost.
  dirty_ = false;
  extentDirty_ = true;
  while (!pending_.empty()) {
    // The batch is moved out so that records queued while placing do not disturb the loop; the
    // outer loop then picks them up. The check below skips dead colliders and records queued
    // twice.
    auto pending = std::move(pending_);
    pending_.clear();
    for (Collider2DRec* c : pending)
      if (c->alive && c->collider->rec_.get() == c && !c->placed) Place(*c);
  }
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Body2DRec& b = *bodies_[i];
    if (!b.rb || !b.rbAlive) continue;
    if (b.dirty)
      Rebuild(b);
    else if (b.massDirty && b.body)
      ApplyMass(b);
  }
  if (filterDirty_) {
    filterDirty_ = false;
    for (auto& c : colliders_) {
      // The layers are refreshed before the refilter because Collide reads the copies. Refilter is
      // needed since Box2D does not ask the filter again about an existing contact by itself.
      if (c->alive) c->layer = c->collider->gameObject()->layer;
      for (b2Fixture* f : c->fixtures) f->Refilter();
    }
  }
}

// ---- the fixed step -----------------------------------------------------------------------

void World2D::SyncIn() {
  // Removals are collected and done after the loop, because they would change bodies_ and the
  // collider lists being walked.
  std::vector<Collider2DRec*> replace, stale;
  std::vector<Body2DRec*> staleBodies;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Body2DRec& body = *bodies_[i];
    if (body.rb && !body.rbAlive) {
      staleBodies.push_back(&body);
      continue;
    }
    if (body.rb) {
      bool active = body.rb->gameObject()->activeInHierarchy();
      if (active != body.active) {
        body.active = active;
        if (body.body) body.body->SetEnabled(active && body.rb->simulated);
      }
      // An inactive body is not compared further, so changes to its pose or colliders wait until
      // it is active again.
      if (!active || !body.body) continue;
    }
    bool refixtured = false;
    for (Collider2DRec* c : body.colliders) {
      if (!c->alive) {
        stale.push_back(c);
        continue;
      }
      Collider2D& col = *c->collider;
      // A new parent may mean another attached rigidbody, so the collider is placed from scratch
      // instead of only getting new fixtures.
      if (col.isTrigger != c->trigger || col.transform()->parent() != c->parent) {
        replace.push_back(c);
        continue;
      }
      if (!SameKey(c->key, *c)) {
        DropFixtures(*c);
        MakeFixtures(*c);
        refixtured = true;
      }
      int layer = col.gameObject()->layer;
      if (layer != c->layer) {
        c->layer = layer;
        for (b2Fixture* f : c->fixtures) f->Refilter();
      }
    }
    if (!body.body) continue;
    b2Body* b = body.body;
    Transform* t = body.transform;
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    // The remembered pose is the last one exchanged with Box2D, so a difference means that
    // something else moved the transform.
    if (!Same(p, body.pos) || !Same(q, body.rot)) {
      body.pos = p;
      body.rot = q;
      bool wake = b->GetType() == b2_staticBody;
      // Woken twice: before the move for bodies resting at the old place, after it for those at
      // the new one.
      if (wake) WakeAround(*b);
      b->SetTransform(b2Vec2(p.x, p.y), AngleOf(q));
      if (wake) WakeAround(*b);
      else b->SetAwake(true);
    }
    if (!body.rb) continue;
    if (refixtured) body.massDirty = true;
    Rigidbody2D& rb = *body.rb;
    ApplySettings(body, false);
    body.restoreVelocity = false;
    if ((rb.hasMovePosition_ || rb.hasMoveRotation_) && rb.bodyType != RigidbodyType2D::Static && lastStep_ > 0) {
      // The move is made by velocity, so the body meets contacts on the way instead of jumping.
      // From x = 1 to 1.5 in a step of 0.02 it needs speed 25. The real velocity is saved for
      // WriteBack to restore after the step.
      body.savedVelocity = b->GetLinearVelocity();
      body.savedAngular = b->GetAngularVelocity();
      body.restoreVelocity = true;
      if (rb.hasMovePosition_) b->SetLinearVelocity(B2((rb.movePosition_ - V2(b->GetPosition())) / lastStep_));
      if (rb.hasMoveRotation_)
        b->SetAngularVelocity(WrapAngle(rb.moveRotation_ * Mathf::Deg2Rad - b->GetAngle()) / lastStep_);
      b->SetAwake(true);
      rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    }
    // Box2D has no lock for a single axis. The speed along it is zeroed after any move request, so
    // the freeze wins, and WriteBack puts the coordinate back if contacts pushed it.
    if (HasFlag(rb.constraints, RigidbodyConstraints2D::FreezePositionX) ||
        HasFlag(rb.constraints, RigidbodyConstraints2D::FreezePositionY)) {
      b2Vec2 v = b->GetLinearVelocity();
      if (HasFlag(rb.constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
      if (HasFlag(rb.constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
      b->SetLinearVelocity(v);
      body.frozenAt = b->GetPosition();
    }
  }
  for (Body2DRec* b : staleBodies) {
    auto orphans = b->colliders;
    for (Collider2DRec* c : orphans) {
      DropFixtures(*c);
      c->placed = false;
      c->body = nullptr;
      if (c->alive) pending_.push_back(c);
    }
    b->colliders.clear();
    DeleteBody(b);
    dirty_ = true;
  }
  for (Collider2DRec* c : stale) {
    // Unplace still reads the record, so it has to come before the erase that frees it.
    Unplace(*c);
    std::erase(pending_, c);
    std::erase_if(colliders_, [&](auto& p) { return p.get() == c; });
  }
  for (Collider2DRec* c : replace) {
    Unplace(*c);
    pending_.push_back(c);
    // Makes the second Flush in Step place these colliders before the solver runs.
    dirty_ = true;
  }
}

void World2D::WriteBack() {
  for (auto& bp : bodies_) {
    Body2DRec& body = *bp;
    if (!body.rb || !body.body || !body.active || !body.body->IsEnabled()) continue;
    b2Body* b = body.body;
    if (b->GetType() == b2_staticBody) continue;
    Rigidbody2D& rb = *body.rb;
    // Tested before sleep, so a body that was moved by request is written even if it fell asleep
    // during the step. Other sleeping bodies have not moved and are skipped.
    if (body.restoreVelocity) {
      b->SetLinearVelocity(body.savedVelocity);
      b->SetAngularVelocity(body.savedAngular);
      body.restoreVelocity = false;
    } else if (!b->IsAwake()) {
      continue;
    }
    bool fx = HasFlag(rb.constraints, RigidbodyConstraints2D::FreezePositionX);
    bool fy = HasFlag(rb.constraints, RigidbodyConstraints2D::FreezePositionY);
    if (fx || fy) {
      b2Vec2 p = b->GetPosition();
      if (fx) p.x = body.frozenAt.x;
      if (fy) p.y = body.frozenAt.y;
      b->SetTransform(p, b->GetAngle());
    }
    Transform* t = body.transform;
    b2Vec2 p = b->GetPosition();
    float a = b->GetAngle();
    // Physics knows no depth, so z stays as the scene had it.
    Vector3 pos(p.x, p.y, body.pos.z);
    Quaternion rot;
    if (Mathf::Abs(body.rot.x) < 1e-6f && Mathf::Abs(body.rot.y) < 1e-6f) {
      // A flat body gets a pure turn about z from the half angle: PI gives (0, 0, 1, 0). A tilted
      // one, below, keeps its x and y angles and takes only z from physics.
      rot = Quaternion(0, 0, std::sin(a * 0.5f), std::cos(a * 0.5f));
    } else {
      Vector3 e = body.rot.eulerAngles();
      rot = Quaternion::Euler(e.x, e.y, a * Mathf::Rad2Deg);
    }
    t->SetPositionAndRotation(pos, rot);
    if (t->parent()) {
      // Under a parent the pose passes through local space and may come back slightly rounded.
      // Storing what the transform reports keeps SyncIn from seeing a move and waking the body
      // each step.
      body.pos = t->position();
      body.rot = t->rotation();
    } else {
      body.pos = pos;
      body.rot = rot;
    }
  }
}

void World2D::Step(float dt) {
  // Set before SyncIn, which divides by it to turn move requests into velocities.
  lastStep_ = dt;
  if (!Same(appliedGravity_, settings_.gravity)) {
    appliedGravity_ = settings_.gravity;
    world_->SetGravity(B2(settings_.gravity));
  }
  // The first Flush gives SyncIn complete bodies to compare; the second places what SyncIn queued
  // again, so the solver does not miss it.
  Flush();
  SyncIn();
  Flush();
  for (auto& b : bodies_)
    if (b->rb && b->body) b->preVelocity = V2(b->body->GetLinearVelocity());
  world_->Step(dt, 8, 3);
  extentDirty_ = true;
  WriteBack();
  RaiseEvents();
}

// ---- bodies -------------------------------------------------------------------------------

Body2DRec* World2D::Rec(const Rigidbody2D& rb) {
  Body2DRec* b = rb.rec_.get();
  // Lets a body be used right after it is registered, without waiting for the next step. The link
  // is read again after the Flush, and the result is null if there is no record or no Box2D body.
  if (b && b->dirty) Flush();
  b = rb.rec_.get();
  return b && b->body ? b : nullptr;
}

b2Body* World2D::Body(const Rigidbody2D& rb) {
  Body2DRec* b = Rec(rb);
  return b ? b->body : nullptr;
}

}  // namespace engine::detail
