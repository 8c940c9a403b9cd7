// Trigger overlaps and collisions of the last 2D step, and their enter, stay and exit calls.
#include "engine/physics/detail/World2D.h"
#include "engine/scene/GameObjectCore.h"

namespace engine::detail {
namespace {

// The velocity saved before the step is used because the solver has already changed the current
// one. A collider without a Rigidbody2D counts as standing still.
Vector2 BodyVelocity(const Collider2DRec& c) {
  const Body2DRec* b = c.body;
  return b && b->rb ? b->preVelocity : Vector2::zero();
}

// Looks where RaiseEvents will later look for receivers: the collider's own object, through its
// cache, then the attached body's object when that is another one.
bool Listened(Collider2DRec& c) {
  GameObject* go = c.collider->gameObject();
  if (c.receivers.Check(go)) return true;
  if (c.attached && c.attached->gameObject() != go) return HasReceivers(c.attached->gameObject());
  return false;
}

}  // namespace

// Triggers are found by querying the broad phase with each fixture's box, solid collisions by
// walking Box2D's contact list. Both kinds put the lower collider id first, so a pair keeps the
// same key from step to step.
void World2D::CollectTouches(std::vector<Touch2D>& out) {
  out.clear();
  Gather gather;
  for (auto& cp : colliders_) {
    Collider2DRec& t = *cp;
    if (!t.trigger || !t.placed || !t.alive || !t.body || !t.body->body || !t.body->body->IsEnabled()) continue;
    bool heard = Listened(t);
    for (b2Fixture* f : t.fixtures) {
      if (!f->GetBody()->IsEnabled()) continue;
      gather.found.clear();
      world_->QueryAABB(&gather, f->GetAABB(0));
      for (b2Fixture* g : gather.found) {
        Collider2DRec* o = RecOf(g);
        if (!o || o == &t || !o->alive || !g->GetBody()->IsEnabled()) continue;
        if (!heard && !Listened(*o)) continue;  // nobody would hear of this overlap
        // Colliders of one body do not trigger each other, and of two colliders at least one needs
        // a Rigidbody2D.
        if (t.attached && t.attached == o->attached) continue;
        if (!t.attached && !o->attached) continue;
        if (!Collide(t, *o)) continue;
        // Touching boxes do not mean touching shapes, so the exact test decides.
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(), g->GetBody()->GetTransform()))
          continue;
        Touch2D touch;
        // Two overlapping triggers find each other, once from each side. With ids 7 and 4, both
        // finds give the key {4, 7, true}, so they can be joined as one pair.
        bool first = t.id < o->id;
        touch.key = {first ? t.id : o->id, first ? o->id : t.id, true};
        touch.a = first ? t.collider : o->collider;
        touch.b = first ? o->collider : t.collider;
        out.push_back(std::move(touch));
      }
    }
  }
  for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) continue;
    Collider2DRec* ca = RecOf(fa);
    Collider2DRec* cb = RecOf(fb);
    if (!ca || !cb || !ca->alive || !cb->alive) continue;
    // When fixture A has the lower id, a is Box2D's A and the normal must be turned to run from b
    // to a. When the two are swapped it already does.
    bool keep = ca->id < cb->id;
    Collider2DRec* a = keep ? ca : cb;
    Collider2DRec* b = keep ? cb : ca;
    // Pairs nobody listens to leave no record: piles of bodies cost nothing here.
    if (!Listened(*a) && !Listened(*b)) continue;
    Touch2D touch;
    touch.key = {a->id, b->id, false};
    touch.a = a->collider;
    touch.b = b->collider;
    touch.relativeVelocity = BodyVelocity(*a) - BodyVelocity(*b);
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal points from A to B.
    Vector2 normal = V2(wm.normal) * (keep ? -1.0f : 1.0f);
    for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
      ContactPoint2D p;
      p.point = V2(wm.points[i]);
      p.normal = normal;
      p.separation = wm.separations[i];
      p.collider = b->collider;
      p.otherCollider = a->collider;
      touch.points.push_back(p);
    }
    out.push_back(std::move(touch));
  }
  // A collider made of several fixtures can have several contacts with the same partner. Their
  // points are gathered in one record, which keeps the first one's relative velocity.
  SortTouches(out, [](Touch2D& into, Touch2D& from) {
    into.points.insert(into.points.end(), from.points.begin(), from.points.end());
  });
}

void World2D::RaiseEvents() {
  std::vector<Touch2D> now;
  CollectTouches(now);
  if (now.empty() && touches_.empty()) return;
  struct Event {
    ContactPhase phase;
    const Touch2D* touch;
  };
  std::vector<Event> events;
  DiffTouches(touches_, now, [&](ContactPhase phase, const Touch2D& t) {
    // An exit is dropped when either collider is destroyed or no longer registered.
    if (phase == ContactPhase::Exit) {
      Collider2D* a = t.a.get();
      Collider2D* b = t.b.get();
      if (!a || !b || !a->rec_ || !b->rec_) return;
    }
    events.push_back({phase, &t});
  });
  // The events point into both lists. Moving a vector hands over its buffer, so the pointers stay
  // valid, and the old list lives on here until the exit calls are done.
  std::vector<Touch2D> before = std::move(touches_);
  touches_ = std::move(now);

  std::vector<Ref<Behaviour>> receivers;
  for (const Event& e : events) {
    const Touch2D& t = *e.touch;
    for (int side = 0; side < 2; ++side) {
      Collider2D* self = side == 0 ? t.a.get() : t.b.get();
      Collider2D* other = side == 0 ? t.b.get() : t.a.get();
      // A handler called earlier in this loop may have destroyed either collider, so both are
      // looked up again for each side.
      if (!self || !other) break;
      Rigidbody2D* selfBody = self->attachedRigidbody();
      CollectReceivers(self->gameObject(), selfBody ? selfBody->gameObject() : self->gameObject(), receivers);
      if (receivers.empty()) continue;
      const Ref<Collider2D>& otherRef = side == 0 ? t.b : t.a;
      if (t.key.trigger) {
        CallReceivers(receivers, [&](Behaviour& r) {
          // Looked up once more per receiver, since the one before may have destroyed the other
          // collider.
          Collider2D* o = otherRef.get();
          if (!o) return;
          switch (e.phase) {
            case ContactPhase::Enter: r.OnTriggerEnter2D(*o); break;
            case ContactPhase::Stay: r.OnTriggerStay2D(*o); break;
            case ContactPhase::Exit: r.OnTriggerExit2D(*o); break;
          }
        });
        continue;
      }
      Collision2D c;
      c.collider = other;
      c.otherCollider = self;
      c.rigidbody = other->attachedRigidbody();
      c.otherRigidbody = selfBody;
      c.transform = c.rigidbody ? c.rigidbody->transform() : other->transform();
      c.gameObject = other->gameObject();
      // Stored as a minus b, so the second side negates it, as it does the normals, to see the
      // contact from its own end.
      c.relativeVelocity = side == 0 ? t.relativeVelocity : -t.relativeVelocity;
      if (e.phase != ContactPhase::Exit)
        for (const ContactPoint2D& p : t.points) {
          ContactPoint2D q = p;
          if (side == 1) q.normal = -q.normal;
          q.collider = other;
          q.otherCollider = self;
          c.contacts.push_back(q);
        }
      CallReceivers(receivers, [&](Behaviour& r) {
        if (!otherRef) return;
        switch (e.phase) {
          case ContactPhase::Enter: r.OnCollisionEnter2D(c); break;
          case ContactPhase::Stay: r.OnCollisionStay2D(c); break;
          case ContactPhase::Exit: r.OnCollisionExit2D(c); break;
        }
      });
    }
  }
}

}  // namespace engine::detail
