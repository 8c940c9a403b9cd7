#pragma once
// The 3D physics as game code calls it: queries, engine-wide settings and the layer collision
// matrix. Settings live as long as the runtime, across scene loads. Queries see colliders as
// they were at the last fixed step, plus those enabled since; SyncTransforms pushes transforms
// moved since then into the world first.
// Including this header brings every 3D physics component.
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  using QTI = QueryTriggerInteraction;

  // The nearest collider along the ray within maxDistance; a ray starting inside a collider
  // does not see it.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QTI triggers = QTI::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance, int layerMask = DefaultRaycastLayers,
                      QTI triggers = QTI::UseGlobal);
  // Every collider along the ray, nearest first (one hit per collider).
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  // The first collider met by a sphere moving along the ray; distance is how far its centre went.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit* hit = nullptr, float maxDistance = Mathf::Infinity,
                         int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  static bool SphereCast(const Ray& ray, float radius, RaycastHit* hit = nullptr,
                         float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                         QTI triggers = QTI::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance = Mathf::Infinity,
                                               int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  // Whether anything lies on the segment from start to end.
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit = nullptr,
                       int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  // Colliders touching or inside the sphere (or box), in creation order.
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                              QTI triggers = QTI::UseGlobal);
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = Quaternion::identity(),
                                           int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
  static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                          QTI triggers = QTI::UseGlobal);

  // Pushes transforms moved since the last step into the world, for queries.
  static void SyncTransforms();

  static Vector3 gravity();  // default (0, -9.81, 0)
  static void SetGravity(const Vector3& g);
  // Contacts closing slower than this (m/s) do not bounce; default 2.
  static float bounceThreshold();
  static void SetBounceThreshold(float speed);
  static bool queriesHitTriggers();  // default true
  static void SetQueriesHitTriggers(bool hit);

  // The layer collision matrix (symmetric; everything collides by default).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The layers that collide with `layer`, as a mask.
  static int GetLayerCollisionMask(int layer);
  // Two particular colliders that pass through each other (and do not trigger each other).
  static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
  static bool GetIgnoreCollision(Collider* a, Collider* b);
};

}  // namespace engine
