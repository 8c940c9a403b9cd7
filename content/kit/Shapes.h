#pragma once
// Scene-authoring helpers for boxes and markers, 3D on the engine's colliders and 2D on its 2D
// colliders. Each helper creates the object in the scene (or template) being authored and
// returns it; the runtime owns it. Call them from scene and template builders only.
//
// The definitions are plain records meant for designated initialisers, fields in this order:
//   kit::Box({.name = "Ground", .tag = "Floor", .layer = 15, .size = {60, 1, 60}, .walkable = true});
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics2DTypes.h"
#include "engine/scene/GameObjectCore.h"

namespace content::kit {

// A 3D box or marker. Position and rotation (Euler degrees) are local to the parent (world when
// there is none); size is the collider's, so the object's scale stays 1 and children keep theirs.
struct BoxDef {
  std::string name = "Box";
  std::string tag = "Untagged";
  int layer = 0;
  engine::Vector3 position = engine::Vector3();
  engine::Vector3 size = engine::Vector3(1, 1, 1);
  engine::Vector3 rotation = engine::Vector3();
  bool trigger = false;
  bool walkable = false;   // its surface is part of the navigation mesh
  bool obstacle = false;   // cut out of the navigation mesh
  bool collider = true;    // false: a bare marker (a point with a name, tag and layer)
  engine::Transform* parent = nullptr;
};

// The object with a BoxCollider of def.size (unless def.collider is false).
engine::GameObject* Box(const BoxDef& def);
// An object with no collider: a spawn point, a respawn place, a look-up target.
engine::GameObject* Marker(std::string name, const engine::Vector3& position, engine::Transform* parent = nullptr,
                           std::string tag = "Untagged", const engine::Vector3& rotation = {});

// A 2D box in the x-y plane, turned by rotation degrees about z. Without a body it is a static
// wall; with one it gets a Rigidbody2D of that type.
struct Box2DDef {
  std::string name = "Wall";
  std::string tag = "Untagged";
  int layer = 0;
  engine::Vector2 position = engine::Vector2();
  engine::Vector2 size = engine::Vector2(1, 1);
  float rotation = 0;
  bool trigger = false;
  std::optional<engine::RigidbodyType2D> body = std::nullopt;
  engine::Transform* parent = nullptr;
};

// The object with a BoxCollider2D of def.size.
engine::GameObject* Box2D(const Box2DDef& def);
// Four static walls of the given thickness just outside the rectangle of size `inner` around
// `style.position`, named style.name + "Left", "Right", "Top", "Bottom" (in that order), with
// style's tag, layer, trigger flag and parent.
std::vector<engine::GameObject*> Walls2D(const engine::Vector2& inner, float thickness, const Box2DDef& style);

}  // namespace content::kit
