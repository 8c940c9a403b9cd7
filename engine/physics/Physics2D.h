#pragma once
// The 2D physics as game code calls it: queries, settings and the 2D layer collision matrix,
// kept apart from the 3D ones. Including this header brings every 2D physics component.
//
// Masks: "everything but layer X" is AllLayersBut("X"), the same as ~LayerMask::GetMask({"X"}).
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DTypes.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

class Physics2D {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  static int AllLayersBut(std::string_view layerName);

  // The nearest collider along the ray. While queriesStartInColliders is set, a collider that
  // holds the origin is hit at distance 0 with the normal against the ray.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                              float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                              float distance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);
  static RaycastHit2D Linecast(const Vector2& start, const Vector2& end, int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> LinecastAll(const Vector2& start, const Vector2& end,
                                               int layerMask = DefaultRaycastLayers);
  // Colliders overlapping the circle, box or point; the single forms give the earliest
  // created one.
  static Collider2D* OverlapCircle(const Vector2& point, float radius, int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius,
                                                   int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapBox(const Vector2& point, const Vector2& size, float angle,
                                int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);

  static Vector2 gravity();  // default (0, -9.81)
  static void SetGravity(const Vector2& g);
  static bool queriesHitTriggers();  // default true
  static void SetQueriesHitTriggers(bool hit);
  static bool queriesStartInColliders();  // default true
  static void SetQueriesStartInColliders(bool hit);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  static bool GetIgnoreCollision(Collider2D* a, Collider2D* b);
};

}  // namespace engine
