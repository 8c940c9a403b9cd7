/*
 * Turns the static 2D calls of game code into calls on the current runtime's World2D or into
 * changes of settings2D. Single and list queries share the same world calls: a flag picks the
 * form, and First reduces the returned vector to one result or an empty one. Shapes are built on
 * the stack for each query and placed by a transform.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/World2D.h"

namespace engine {
namespace {

detail::World2D& World() { return PhysicsSystem::Instance().world2D(); }

// A miss gives a default hit, whose null collider makes it convert to false.
RaycastHit2D First(const std::vector<RaycastHit2D>& hits) { return hits.empty() ? RaycastHit2D{} : hits[0]; }

Collider2D* First(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found[0]; }

// Takes the full size and degrees, while Box2D wants half sizes and radians: size (2, 1) at 90
// gives half extents 1 and 0.5 turned by about 1.571. Each half extent is at least 0.0001, so a
// zero or negative size does not collapse the polygon.
b2PolygonShape Box(const Vector2& size, float angle) {
  b2PolygonShape box;
  box.SetAsBox(std::max(size.x * 0.5f, 1e-4f), std::max(size.y * 0.5f, 1e-4f), b2Vec2(0, 0), angle * Mathf::Deg2Rad);
  return box;
}

}  // namespace

// Inverts the named layer's mask, leaving all other bits set.
int Physics2D::AllLayersBut(std::string_view layerName) { return ~LayerMask::GetMask({layerName}); }

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
  // The final false asks for the nearest hit only; RaycastAll passes true.
  return First(World().Raycast(origin, direction, distance, layerMask, false));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
  return World().Raycast(origin, direction, distance, layerMask, true);
}

RaycastHit2D Physics2D::Linecast(const Vector2& start, const Vector2& end, int layerMask) {
  // The difference serves as direction and its length as the limit, so nothing past end is hit:
  // (1, 1) to (4, 5) gives d (3, 4) and distance 5.
  Vector2 d = end - start;
  return First(World().Raycast(start, d, d.magnitude(), layerMask, false));
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(const Vector2& start, const Vector2& end, int layerMask) {
  Vector2 d = end - start;
  return World().Raycast(start, d, d.magnitude(), layerMask, true);
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask) {
  b2CircleShape circle;
  // Keeps the radius positive; 0 or less becomes 0.0001.
  circle.m_radius = std::max(radius, 1e-4f);
  // With true the world may stop at one collider, which is all First needs; the All form passes
  // false.
  return First(World().Overlap(circle, b2Transform(b2Vec2(point.x, point.y), b2Rot(0)), layerMask, true));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask) {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 1e-4f);
  return World().Overlap(circle, b2Transform(b2Vec2(point.x, point.y), b2Rot(0)), layerMask, false);
}

Collider2D* Physics2D::OverlapBox(const Vector2& point, const Vector2& size, float angle, int layerMask) {
  b2PolygonShape box = Box(size, angle);
  // The rotation is already in the polygon's vertices, so the transform carries only the position;
  // putting the angle here too would turn the box twice.
  return First(World().Overlap(box, b2Transform(b2Vec2(point.x, point.y), b2Rot(0)), layerMask, true));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                  int layerMask) {
  b2PolygonShape box = Box(size, angle);
  return World().Overlap(box, b2Transform(b2Vec2(point.x, point.y), b2Rot(0)), layerMask, false);
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  return First(World().OverlapPoint(point, layerMask, true));
}

Vector2 Physics2D::gravity() { return PhysicsSystem::Instance().settings2D.gravity; }
// Only settings2D is written; unlike the 3D setter, no change call to the world follows.
void Physics2D::SetGravity(const Vector2& g) { PhysicsSystem::Instance().settings2D.gravity = g; }
bool Physics2D::queriesHitTriggers() { return PhysicsSystem::Instance().settings2D.queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { PhysicsSystem::Instance().settings2D.queriesHitTriggers = hit; }
bool Physics2D::queriesStartInColliders() { return PhysicsSystem::Instance().settings2D.queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool hit) {
  PhysicsSystem::Instance().settings2D.queriesStartInColliders = hit;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Without this check the matrix would wrap the index, and layer 33 would alter layer 1.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Debug::LogError("Physics2D.IgnoreLayerCollision: layers must be within 0-31");
    return;
  }
  auto& physics = PhysicsSystem::Instance();
  physics.settings2D.layers.Set(layer1, layer2, !ignore);
  // An existing world is told of the new table; a missing one is not created for it.
  if (physics.hasWorld2D()) physics.world2D().FilterChanged();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  // An invalid layer counts as not ignored.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return !PhysicsSystem::Instance().settings2D.layers.Collide(layer1, layer2);
}

// Creates the 2D world if needed, since the pair is handed to the world and not to the settings.
void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) { World().IgnoreCollision(a, b, ignore); }

bool Physics2D::GetIgnoreCollision(Collider2D* a, Collider2D* b) { return World().IsIgnored(a, b); }

}  // namespace engine
