#pragma once
// The 2D world on Box2D, owned by the physics subsystem. Like the 3D world: every enabled 2D
// collider has a record, placed lazily; colliders without a Rigidbody2D get a static body each;
// triggers are sensors that Box2D leaves alone and that are tested after each step, so a
// kinematic or transform-moved body sets them off too.
#include <box2d/box2d.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/Contacts.h"
#include "engine/physics/detail/IgnoredPairs.h"

namespace engine::detail {

struct Body2DRec;
struct Collider2DRec;

inline b2Vec2 B2(const Vector2& v) { return b2Vec2(v.x, v.y); }
inline Vector2 V2(const b2Vec2& v) { return Vector2(v.x, v.y); }
inline Collider2DRec* RecOf(const b2Fixture* f) {
  return f ? reinterpret_cast<Collider2DRec*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// Fixtures whose boxes touch the query's, from the broad phase.
struct Gather : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

// What a collider's fixtures were made from.
struct Shape2DKey {
  Collider2DShape kind = Collider2DShape::Box;
  Vector2 size, offset, scale, localPos;
  float radius = 0, localAngle = 0, density = 0;
  std::vector<Vector2> points;
  PhysicsMaterial2D material;
  bool trigger = false;
};

struct Collider2DRec {
  Collider2D* collider = nullptr;
  Ref<Collider2D> alive;
  uint64_t id = 0;
  Body2DRec* body = nullptr;
  std::vector<b2Fixture*> fixtures;
  Shape2DKey key;
  Transform* parent = nullptr;
  Rigidbody2D* attached = nullptr;
  bool trigger = false;
  int layer = 0;
  bool placed = false;
  ReceiverCache receivers;
};

struct Body2DRec {
  b2Body* body = nullptr;
  Rigidbody2D* rb = nullptr;  // none for a static collider's own body
  Ref<Rigidbody2D> rbAlive;
  Transform* transform = nullptr;
  Vector3 pos;
  Quaternion rot;  // the transform's pose when last read or written
  std::vector<Collider2DRec*> colliders;
  bool dirty = true;
  bool active = true;
  // Settings last given to Box2D.
  RigidbodyType2D type = RigidbodyType2D::Static;
  float gravityScale = 1, mass = -1, drag = -1, angularDrag = -1;
  bool autoMass = false, simulated = true, massDirty = true;
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
  // Per step.
  Vector2 preVelocity;
  bool restoreVelocity = false;
  b2Vec2 savedVelocity;
  float savedAngular = 0;
  b2Vec2 frozenAt;
};

struct Touch2D {
  PairKey key;
  Ref<Collider2D> a, b;
  std::vector<ContactPoint2D> points;  // normals from b towards a
  Vector2 relativeVelocity;            // a's body minus b's, before the step
};

class World2D {
 public:
  explicit World2D(Physics2DSettings& settings);
  ~World2D();
  World2D(const World2D&) = delete;
  World2D& operator=(const World2D&) = delete;

  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);

  void Flush();
  void Step(float dt);
  void FilterChanged();
  void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore);
  bool IsIgnored(const Collider2D* a, const Collider2D* b) const;

  b2Body* Body(const Rigidbody2D& rb);
  Body2DRec* Rec(const Rigidbody2D& rb);

  // Queries.
  std::vector<RaycastHit2D> Raycast(const Vector2& origin, const Vector2& direction, float distance, int mask,
                                    bool all);
  std::vector<Collider2D*> Overlap(const b2Shape& shape, const b2Transform& pose, int mask, bool firstOnly);
  std::vector<Collider2D*> OverlapPoint(const Vector2& point, int mask, bool firstOnly);
  bool ColliderOverlapsPoint(const Collider2D& c, const Vector2& point);

  // The box around every fixture, as of the last step or placement.
  const b2AABB& Extent();

  // The 2D pose of a transform: x, y and the angle in radians about z.
  static float AngleOf(const Quaternion& q);

 private:
  struct Filter : b2ContactFilter {
    World2D* world = nullptr;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  };

  void Place(Collider2DRec& c);
  void Unplace(Collider2DRec& c);
  Body2DRec& BodyFor(Rigidbody2D& rb);
  void DeleteBody(Body2DRec* body);
  // Moving a static body does not wake what rests on it; this does.
  void WakeAround(b2Body& body);
  void MakeFixtures(Collider2DRec& c);
  void DropFixtures(Collider2DRec& c);
  Shape2DKey KeyOf(const Collider2DRec& c) const;
  bool SameKey(const Shape2DKey& k, const Collider2DRec& c) const;
  void Rebuild(Body2DRec& body);
  void ApplySettings(Body2DRec& body, bool force);
  void ApplyMass(Body2DRec& body);
  void SyncIn();
  void WriteBack();
  void CollectTouches(std::vector<Touch2D>& out);
  void RaiseEvents();
  bool Collide(const Collider2DRec& a, const Collider2DRec& b) const;

  Physics2DSettings& settings_;
  Vector2 appliedGravity_;
  Filter filter_;
  std::unique_ptr<b2World> world_;
  std::vector<std::unique_ptr<Collider2DRec>> colliders_;
  std::vector<std::unique_ptr<Body2DRec>> bodies_;
  std::vector<Collider2DRec*> pending_;
  bool dirty_ = false;
  bool filterDirty_ = false;
  IgnoredPairs ignored_;
  std::vector<Touch2D> touches_;
  float lastStep_ = 0.02f;
  b2AABB extent_;
  bool extentDirty_ = true;
};

}  // namespace engine::detail
