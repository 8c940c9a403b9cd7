#pragma once
// The 3D world on Bullet, owned by the physics subsystem. Every enabled collider has a record;
// records are placed into Bullet objects lazily (Flush) so that a collider added and then
// moved in the same call chain enters the world where it ends up.
//
// Bullet objects: one static object per collider without a body, one sensor object per trigger
// (triggers are tested explicitly after each step, so any pair with a body or controller
// counts, moved or asleep), one kinematic capsule per character controller, and one rigid body
// per Rigidbody whose shape is its solid colliders (a compound when there are several or when
// one is offset from the centre of mass).
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/Contacts.h"
#include "engine/physics/detail/IgnoredPairs.h"

namespace engine::detail {

inline btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion Bt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vector3 Ev(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion Eq(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

struct BodyRec;

// What a collider's shape was last made from; a change rebuilds it.
struct ShapeKey {
  ColliderShape kind = ColliderShape::Box;
  Vector3 v0, v1;       // box size, capsule (radius, height, direction), controller (radius, height)
  Vector3 scale;
  int revision = 0;
  size_t vertices = 0, triangles = 0;
  const void* data = nullptr;
  bool convex = false;
  bool operator==(const ShapeKey& o) const;
};

struct ColliderRec {
  Collider* collider = nullptr;
  Ref<Collider> alive;
  uint64_t id = 0;
  BodyRec* body = nullptr;   // null until placed (and for wheels)
  int child = -1;            // index in the body's compound; -1 for the body's own shape
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  ShapeKey key;
  float volume = 0;
  Transform* parent = nullptr;  // to notice reparenting
  Rigidbody* attached = nullptr;
  bool trigger = false;
  int layer = 0;
  bool placed = false;
  ReceiverCache receivers;
  ReceiverCache bodyReceivers;  // of the attached body's object
};

// Whether the collider rides with `root`: it is on root's object or below it, and not on a
// body of its own below root.
bool CarriedBy(const Transform& root, const ColliderRec& c);
// Whether a behaviour on the collider's object, or on its body's, may take contact calls.
bool Listened(ColliderRec& c);
// Whether the collider's object is on a layer of `mask`.
bool InMask(int mask, const ColliderRec& c);

enum class BodyKind { Static, Trigger, Controller, Dynamic };

struct BodyRec {
  BodyKind kind = BodyKind::Static;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for Dynamic
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  Rigidbody* rb = nullptr;
  Ref<Rigidbody> rbAlive;
  Transform* transform = nullptr;  // whose pose the object follows
  Vector3 pos;
  Quaternion rot;                   // that transform's pose when last read or written
  std::vector<ColliderRec*> colliders;
  Vector3 com;                      // centre of mass in the object's rotated frame
  bool inWorld = false;
  bool dirty = true;                // shape or mass to rebuild (Dynamic)
  bool active = true;               // its object is active (Dynamic)
  bool controlled = false;          // a character controller drives its object (Dynamic)
  bool moved = false;               // a kinematic body moved by MovePosition this step
  bool heard = true;                // a behaviour may take its contact calls (read before each step)
  int layer = 0;
  PhysicMaterial material;
  // Settings last given to Bullet (Dynamic).
  float mass = -1, drag = -1, angularDrag = -1, damping = -1, sleep = -1;
  bool useGravity = true, kinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  Vector3 preVelocity;              // before the current step
  // The pose epoch when the body last read its transforms (0: never), and the change its own
  // write-back made to its transform (Dynamic).
  uint64_t syncedAt = 0, writtenAt = 0;
  Vector3 localCentre;  // the collider's own centre when last placed (Trigger)
  // The trigger's transforms from its own up to its root, as the scene last had them (Trigger),
  // and that centre carried up to the root's own space (valid while `pointKept`): while only
  // the root moves, the rest of the way is the same.
  std::vector<const Transform*> chain;
  uint64_t chainSerial = 0;
  Vector3 rootPoint;
  bool pointKept = false;
  bool boundsLeft = false;  // its broad-phase box is where it was before it was last placed (Trigger)
  btRigidBody* rigid() const { return static_cast<btRigidBody*>(object.get()); }
  bool dynamic() const { return kind == BodyKind::Dynamic && !kinematic; }
};

struct JointRec {
  Joint* joint = nullptr;
  Ref<Joint> alive;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyRec* a = nullptr;
  BodyRec* b = nullptr;
  bool broken = false;
  bool warned = false;
};

// A pair in touch during the last step.
struct Touch3D {
  PairKey key;
  Ref<Collider> a, b;
  std::vector<ContactPoint> points;  // normals from b towards a
  Vector3 relativeVelocity;          // a's body minus b's, before the step
  Vector3 impulse;                   // on a
};

class World3D {
 public:
  // Bullet's own step timed on the wall clock, for benchmarks only (see PhysicsSystem).
  bool timeSteps = false;
  double stepSeconds = 0;

  explicit World3D(PhysicsSettings& settings);
  ~World3D();
  World3D(const World3D&) = delete;
  World3D& operator=(const World3D&) = delete;

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void AddJoint(Joint& j);
  void RemoveJoint(Joint& j);

  // Places and rebuilds what changed since the last call; cheap when nothing did.
  void Flush();
  void SyncTransforms();
  void Step(float dt);
  void SettingsChanged();
  void FilterChanged();  // the layer matrix or an ignore pair changed
  void IgnoreCollision(Collider* a, Collider* b, bool ignore);
  bool IsIgnored(const Collider* a, const Collider* b) const;

  // Rigid bodies; each call tolerates a body that is not simulated yet.
  BodyRec* Body(const Rigidbody& rb);
  Vector3 Velocity(const Rigidbody& rb);
  void SetVelocity(Rigidbody& rb, const Vector3& v);
  Vector3 AngularVelocity(const Rigidbody& rb);
  void SetAngularVelocity(Rigidbody& rb, const Vector3& w);
  Vector3 PointVelocity(const Rigidbody& rb, const Vector3& point);
  Vector3 CenterOfMass(const Rigidbody& rb);
  void CenterOfMassChanged(Rigidbody& rb);
  void Pose(const Rigidbody& rb, Vector3* position, Quaternion* rotation);
  void AddForce(Rigidbody& rb, const Vector3& force, ForceMode mode);
  void AddForceAtPosition(Rigidbody& rb, const Vector3& force, const Vector3& position, ForceMode mode);
  void AddTorque(Rigidbody& rb, const Vector3& torque, ForceMode mode);
  void AddExplosionForce(Rigidbody& rb, float force, const Vector3& position, float radius, float upwards,
                         ForceMode mode);
  bool IsSleeping(const Rigidbody& rb);
  void Sleep(Rigidbody& rb);
  void WakeUp(Rigidbody& rb);

  bool JointBroken(const Joint& j) const;
  float HingeAngle(const HingeJoint& j);

  CollisionFlags Move(CharacterController& cc, const Vector3& motion);

  // Queries.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int mask, bool triggers,
               RaycastHit* hit, const BodyRec* exclude = nullptr);
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                                     bool triggers);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int mask,
                  bool triggers, RaycastHit* hit, std::vector<RaycastHit>* all);
  std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int mask, bool triggers,
                                 bool firstOnly);

  const PhysicsSettings& settings() const { return settings_; }
  btDiscreteDynamicsWorld& bullet() { return *world_; }

  // The collider of a Bullet object (a compound child by index).
  ColliderRec* ColliderAt(const btCollisionObject* object, int child) const;
  // Whether the matrix and the ignore pairs let the two colliders meet.
  bool Collide(const ColliderRec& a, const ColliderRec& b) const;

 private:
  friend class ControllerMove;
  static ColliderRec* ControllerRec(const Collider& c) { return c.rec_.get(); }
  struct Filter : btOverlapFilterCallback {
    World3D* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  // Placement and building.
  void Place(ColliderRec& c);
  void Unplace(ColliderRec& c);
  BodyRec& BodyFor(Rigidbody& rb);
  BodyRec* NewBody(BodyKind kind);
  void DeleteBody(BodyRec* body);
  void AddToWorld(BodyRec& body);
  void RemoveFromWorld(BodyRec& body);
  // Wakes the sleeping bodies near an object that moved or went, so they do not hang in the air.
  void WakeAround(const btCollisionObject& object);
  // Brings the broad phase's boxes up to the bodies' poses, if a step moved them since.
  void FreshBounds();
  // What a query of `mask` (taking triggers or not) needs first: the colliders placed and the
  // boxes it may meet where their bodies are.
  void ReadyForQuery(int mask, bool triggers);
  // Renews the broad phase's box of a body placed anew.
  void UpdateBounds(BodyRec& body);
  // A trigger's box serves the queries alone (a trigger never pairs): a trigger placed anew
  // leaves it behind until a query that may see the trigger asks.
  void LeaveBounds(BodyRec& body);
  // Renews the boxes left behind of the triggers a query of `mask` sees (none when it leaves
  // triggers out), or of one body.
  void FreshTriggerBounds(int mask, bool triggers);
  void FreshTriggerBounds(BodyRec& body);
  // Takes a trigger off the list of boxes left behind; whether it was on it.
  bool ForgetLeftBounds(BodyRec& body);
  bool BuildShape(ColliderRec& c);
  ShapeKey KeyOf(const Collider& c) const;
  void Rebuild(BodyRec& body);
  void ApplyBodySettings(BodyRec& body, bool force);
  btTransform ColliderFrame(const ColliderRec& c) const;
  btTransform BodyFrame(const BodyRec& body, const Vector3& pos, const Quaternion& rot) const;
  void MarkDirty(BodyRec& body);
  bool PairAllowed(const BodyRec& a, const BodyRec& b) const;

  // Per step.
  void SyncIn(bool forStep);
  bool SyncBody(BodyRec& body, bool forStep);
  // Whether a transform the body or its colliders ride on changed since it last read them,
  // other than by its own write-back.
  static bool PoseChanged(const BodyRec& body);
  void WriteBack();
  void StepWheels(float dt);
  void StepJoints(float dt);
  void CreateJoint(JointRec& j);
  void DestroyJoint(JointRec& j);
  void DropJointsOf(BodyRec& body);
  // Whether an overlap of trigger t with o is recorded (heard: someone listens on t).
  bool TriggerTouch(ColliderRec& t, bool heard, ColliderRec& o) const;
  void CollectTouches(std::vector<Touch3D>& out);
  void RaiseEvents();

  Vector3 Recover(BodyRec& body, Vector3 center);

  PhysicsSettings& settings_;
  Vector3 appliedGravity_;
  float appliedBounce_ = -1;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  Filter filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<ColliderRec>> colliders_;
  std::vector<std::unique_ptr<BodyRec>> bodies_;
  std::vector<std::unique_ptr<JointRec>> joints_;
  std::vector<ColliderRec*> wheels_;
  std::vector<ColliderRec*> pending_;  // not placed yet
  bool dirty_ = false;
  // The step leaves the moved bodies' boxes where the step began; the next step renews them
  // anyway, so queries in between renew them only when they are asked for.
  bool boundsStale_ = false;
  std::vector<BodyRec*> triggersLeft_;  // triggers whose boxes were left behind, in that order
  bool filterDirty_ = false;
  IgnoredPairs ignored_;
  std::vector<Touch3D> touches_;
  float lastStep_ = 0.02f;
};

}  // namespace engine::detail
