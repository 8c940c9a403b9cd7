// Trigger overlaps and collisions of the last step, and their enter, stay and exit calls.
#include <functional>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/core/Log.h"
#include "engine/physics/detail/World3D.h"
#include "engine/scene/GameObjectCore.h"

namespace engine::detail {
namespace {

// Finds which colliders touch after a step and tells the behaviours on both sides. RaiseEvents has
// CollectTouches build the current list, from contact tests for triggers and from Bullet's
// manifolds for solid bodies, then compares it with touches_, the list kept from the previous
// call, to get enter, stay and exit. Pairs that nobody listens to are dropped early to save work.
// Both kinds of touch store the collider with the lower id as a, so a pair keeps the same key from
// step to step.
BodyRec* RecOf(const btCollisionObject* o) { return o ? static_cast<BodyRec*>(o->getUserPointer()) : nullptr; }

// Up to this many listened bodies, a trigger nobody hears tests them one by one rather than
// walking the broad phase.
constexpr size_t kListenedScan = 32;

// Gathers raw contacts of one trigger as two parallel lists: entry i of children is the child
// index inside entry i of others. One pair may appear several times, once per contact point.
struct TriggerCallback : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self = nullptr;
  std::vector<const btCollisionObject*>* others = nullptr;
  std::vector<int>* children = nullptr;
  // Whether a contact with any collider of the body would be recorded; the narrow phase is
  // spent only on those.
  std::function<bool(BodyRec&)> wanted;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    BodyRec* b = RecOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return b && wanted(*b);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet can report points that are near but still apart; a positive distance is not an
    // overlap.
    if (cp.getDistance() > 0) return 0;
    bool first = w0->getCollisionObject() == self;
    others->push_back(first ? w1->getCollisionObject() : w0->getCollisionObject());
    children->push_back(first ? i1 : i0);
    return 0;
  }
};

// Uses the velocity saved in preVelocity, since the solver has already changed the current one by
// the time contacts are read. Anything that is not dynamic counts as still.
Vector3 BodyVelocity(const ColliderRec& c) {
  const BodyRec* b = c.body;
  return b && b->kind == BodyKind::Dynamic ? b->preVelocity : Vector3::zero();
}

// Builds the collision as one side sees it. The touch is stored from a's view, so for b the
// relative velocity, impulse and normals are all negated and the two colliders change places.
Collision Describe(const Touch3D& t, bool forA) {
  Collider* self = forA ? t.a.get() : t.b.get();
  Collider* other = forA ? t.b.get() : t.a.get();
  Collision c;
  c.collider = other;
  c.rigidbody = other->attachedRigidbody();
  c.transform = c.rigidbody ? c.rigidbody->transform() : other->transform();
  c.gameObject = other->gameObject();
  c.relativeVelocity = forA ? t.relativeVelocity : -t.relativeVelocity;
  c.impulse = forA ? t.impulse : -t.impulse;
  c.contacts.reserve(t.points.size());
  for (const ContactPoint& p : t.points) {
    ContactPoint q = p;
    if (!forA) q.normal = -q.normal;
    q.thisCollider = self;
    q.otherCollider = other;
    c.contacts.push_back(q);
  }
  return c;
}

GameObject* BodyObject(Collider* c) {
  Rigidbody* rb = c->attachedRigidbody();
  return rb ? rb->gameObject() : c->gameObject();
}

}  // namespace

bool Listened(ColliderRec& c) {
  GameObject* go = c.collider->gameObject();
  if (c.receivers.Check(go)) return true;
  // The body's object is asked separately only when it differs from the collider's own, as with a
  // child collider under a Rigidbody.
  if (c.attached && c.attached->gameObject() != go) return c.bodyReceivers.Check(c.attached->gameObject());
  return false;
}

bool CarriedBy(const Transform& root, const ColliderRec& c) {
  if (!c.collider->transform()->IsChildOf(&root)) return false;
  const Transform* body = c.attached ? c.attached->transform() : nullptr;
  // A collider below root that belongs to another body also below root is not carried: that nested
  // body moves by itself. The body on root itself, or one above it, does not prevent carrying.
  return !body || body == &root || !body->IsChildOf(&root);
}

bool World3D::PairAllowed(const BodyRec& a, const BodyRec& b) const {
  if (a.kind == BodyKind::Trigger || b.kind == BodyKind::Trigger) return false;
  // At least one side must be dynamic, since two bodies that the solver cannot move have nothing
  // to resolve.
  if (!a.dynamic() && !b.dynamic()) return false;
  if (!settings_.layers.Collide(a.layer, b.layer)) return false;
  if (!ignored_.empty())
    for (const ColliderRec* ca : a.colliders)
      for (const ColliderRec* cb : b.colliders)
        if (IsIgnored(ca->collider, cb->collider)) return false;
  return true;
}

bool World3D::Collide(const ColliderRec& a, const ColliderRec& b) const {
  return settings_.layers.Collide(a.collider->gameObject()->layer, b.collider->gameObject()->layer) &&
         !IsIgnored(a.collider, b.collider);
}

ColliderRec* World3D::ColliderAt(const btCollisionObject* object, int child) const {
  BodyRec* b = RecOf(object);
  if (!b || b->colliders.empty()) return nullptr;
  // A body without a compound shape has a single collider, so the child index is not consulted.
  // For a compound the index goes straight into colliders, whose order must therefore match the
  // order of the child shapes.
  if (!b->compound) return b->colliders[0];
  if (child < 0 || child >= static_cast<int>(b->colliders.size())) return nullptr;
  return b->colliders[child];
}

bool World3D::TriggerTouch(ColliderRec& t, bool heard, ColliderRec& o) const {
  if (&o == &t || !o.alive) return false;
  if (!heard && !Listened(o)) return false;  // nobody would hear of this overlap
  // Colliders of the same body do not trigger each other; the null check keeps two colliders
  // without a body from counting as such a pair.
  if (t.attached && t.attached == o.attached) return false;
  // One side needs a Rigidbody or must be a controller; two plain static colliders raise nothing.
  bool moving = t.attached || o.attached || o.body->kind == BodyKind::Controller;
  if (!moving || !Collide(t, o)) return false;
  // A controller does not set off the triggers it carries.
  return !(o.body->kind == BodyKind::Controller && CarriedBy(*o.collider->transform(), t));
}

void World3D::CollectTouches(std::vector<Touch3D>& out) {
  out.clear();
  std::vector<const btCollisionObject*> others;
  std::vector<int> children;
  std::vector<BodyRec*> listened;
  bool listenedKnown = false;
  // One callback serves every trigger; what it asks of a body is the trigger's at hand.
  struct Asking {
    ColliderRec* trigger = nullptr;
    bool heard = false;
  } asking;
  TriggerCallback cb;
  cb.others = &others;
  cb.children = &children;
  // Captures asking by reference, so asking must be set for the current trigger before any contact
  // test runs.
  cb.wanted = [this, &asking](BodyRec& b) {
    for (ColliderRec* c : b.colliders)
      if (TriggerTouch(*asking.trigger, asking.heard, *c)) return true;
    return false;
  };
  for (auto& bp : bodies_) {
    BodyRec& trig = *bp;
    if (trig.kind != BodyKind::Trigger || !trig.inWorld || trig.colliders.empty()) continue;
    ColliderRec& t = *trig.colliders[0];
    FreshBounds();
    others.clear();
    children.clear();
    bool heard = Listened(t);
    asking = {&t, heard};
    cb.self = trig.object.get();
    // The list of listened bodies is built at most once per call, and not at all if every trigger
    // is heard itself.
    if (!heard && !listenedKnown) {
      listenedKnown = true;
      for (auto& b : bodies_) {
        if (!b->inWorld || !b->object || !b->object->getBroadphaseHandle()) continue;
        for (ColliderRec* c : b->colliders)
          if (c->alive && Listened(*c)) {
            FreshTriggerBounds(*b);
            listened.push_back(b.get());
            break;
          }
      }
    }
    // A heard trigger must meet every body, so it walks the broad phase. An unheard one does so
    // from 33 listened bodies on; with 32 or fewer it tests them one by one.
    if (heard || listened.size() > kListenedScan) {
      FreshTriggerBounds(~0, true);
      world_->contactTest(trig.object.get(), cb);
    } else {
      // Only overlaps with colliders somebody listens on count: the few bodies that have them
      // are tested alone, with the broad phase's own box test and the same narrow phase.
      btVector3 lo, hi;
      trig.object->getCollisionShape()->getAabb(trig.object->getWorldTransform(), lo, hi);
      const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
      for (BodyRec* b : listened) {
        if (b == &trig) continue;
        auto* proxy = static_cast<btDbvtProxy*>(b->object->getBroadphaseHandle());
        if (!Intersect(proxy->leaf->volume, box) || !cb.wanted(*b)) continue;
        world_->contactPairTest(trig.object.get(), b->object.get(), cb);
      }
    }
    for (size_t i = 0; i < others.size(); ++i) {
      ColliderRec* o = ColliderAt(others[i], children[i]);
      // The callback accepted the whole body if any of its colliders qualified, so the collider
      // actually hit is checked again.
      if (!o || !TriggerTouch(t, heard, *o)) continue;
      Touch3D touch;
      bool first = t.id < o->id;
      // Ordering by id gives one key whichever side found the overlap: trigger 7 touching collider
      // 3 yields {3, 7, true}, the same as when 3 is a trigger that finds 7.
      touch.key = {first ? t.id : o->id, first ? o->id : t.id, true};
      touch.a = first ? t.collider : o->collider;
      touch.b = first ? o->collider : t.collider;
      out.push_back(std::move(touch));
    }
  }

  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    int n = m->getNumContacts();
    // Bullet keeps manifolds for pairs whose boxes overlap even when the shapes do not touch.
    if (n == 0) continue;
    BodyRec* A = RecOf(m->getBody0());
    BodyRec* B = RecOf(m->getBody1());
    if (!A || !B || A->kind == BodyKind::Trigger || B->kind == BodyKind::Trigger || A->kind == BodyKind::Controller ||
        B->kind == BodyKind::Controller)
      continue;
    // Pairs nobody listens to leave no record: piles of bodies cost nothing here. A body of one
    // collider decides for all its points at once (see SyncIn).
    if (!A->heard && !B->heard) continue;
    // Marks where this manifold's touches begin, so the search below covers just the few pairs it
    // has added and not the whole list.
    size_t first = out.size();
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderRec* ca = ColliderAt(m->getBody0(), pt.m_index0);
      ColliderRec* cb = ColliderAt(m->getBody1(), pt.m_index1);
      if (!ca || !cb || !ca->alive || !cb->alive) continue;
      bool keep = ca->id < cb->id;
      ColliderRec* a = keep ? ca : cb;
      ColliderRec* b = keep ? cb : ca;
      PairKey key{a->id, b->id, false};
      Touch3D* touch = nullptr;
      for (size_t k = first; k < out.size(); ++k)
        if (out[k].key == key) touch = &out[k];
      if (!touch) {
        if (!Listened(*a) && !Listened(*b)) continue;
        out.emplace_back();
        touch = &out.back();
        touch->key = key;
        touch->a = a->collider;
        touch->b = b->collider;
        touch->relativeVelocity = BodyVelocity(*a) - BodyVelocity(*b);
      }
      // Bullet's normal points from its second body to its first. If ids 9 and 4 arrive in that
      // order they are swapped, and a normal of (0, 1, 0) becomes (0, -1, 0).
      Vector3 normal = Ev(pt.m_normalWorldOnB) * (keep ? 1.0f : -1.0f);  // from b towards a
      ContactPoint cp;
      cp.point = Ev((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      cp.normal = normal;
      cp.separation = pt.getDistance();
      cp.thisCollider = a->collider;
      cp.otherCollider = b->collider;
      touch->points.push_back(cp);
      // Summed over the points along a normal towards a, this is the impulse that a received;
      // Describe negates it for b.
      touch->impulse += normal * pt.getAppliedImpulse();
    }
  }
  // Two records of one pair are joined by appending the points and adding the impulses.
  SortTouches(out, [](Touch3D& into, Touch3D& from) {
    into.points.insert(into.points.end(), from.points.begin(), from.points.end());
    into.impulse += from.impulse;
  });
}

void World3D::RaiseEvents() {
  std::vector<Touch3D> now;
  CollectTouches(now);
  // Both lists must be empty to stop here: an empty new list with old touches still has exits to
  // report.
  if (now.empty() && touches_.empty()) return;
  struct Event {
    ContactPhase phase;
    const Touch3D* touch;
  };
  std::vector<Event> events;
  events.reserve(now.size());
  DiffTouches(touches_, now, [&](ContactPhase phase, const Touch3D& t) {
    if (phase == ContactPhase::Exit) {
      // A pair ends with an exit only while both colliders are still in the world.
      Collider* a = t.a.get();
      Collider* b = t.b.get();
      if (!a || !b || !a->rec_ || !b->rec_) return;
    }
    events.push_back({phase, &t});
  });
  // Events hold pointers into both lists. Moving a vector hands over its buffer, so they stay
  // valid, and before keeps the old touches alive until the exits have been delivered.
  std::vector<Touch3D> before = std::move(touches_);
  touches_ = std::move(now);

  std::vector<Ref<Behaviour>> receivers;
  for (const Event& e : events) {
    const Touch3D& t = *e.touch;
    for (int side = 0; side < 2; ++side) {
      Collider* self = side == 0 ? t.a.get() : t.b.get();
      Collider* other = side == 0 ? t.b.get() : t.a.get();
      // A callback for an earlier event or side may have destroyed a collider, so both are looked
      // up again for each side; with one gone, neither side is told.
      if (!self || !other) break;
      CollectReceivers(self->gameObject(), BodyObject(self), receivers);
      if (receivers.empty()) continue;
      const Ref<Collider>& otherRef = side == 0 ? t.b : t.a;
      if (t.key.trigger) {
        CallReceivers(receivers, [&](Behaviour& r) {
          Collider* o = otherRef.get();
          // Checked per receiver, because the one called just before may have destroyed the other
          // collider.
          if (!o) return;
          switch (e.phase) {
            case ContactPhase::Enter: r.OnTriggerEnter(*o); break;
            case ContactPhase::Stay: r.OnTriggerStay(*o); break;
            case ContactPhase::Exit: r.OnTriggerExit(*o); break;
          }
        });
      } else {
        Collision c = Describe(t, side == 0);
        // The touch of an exit comes from the previous step, so its points no longer describe a
        // contact.
        if (e.phase == ContactPhase::Exit) c.contacts.clear();
        CallReceivers(receivers, [&](Behaviour& r) {
          if (!otherRef) return;
          switch (e.phase) {
            case ContactPhase::Enter: r.OnCollisionEnter(c); break;
            case ContactPhase::Stay: r.OnCollisionStay(c); break;
            case ContactPhase::Exit: r.OnCollisionExit(c); break;
          }
        });
      }
    }
  }
}

}  // namespace engine::detail
