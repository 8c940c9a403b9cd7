/*
 * Creates the scene objects behind the shape definitions: a shared step makes and places the
 * object, then each helper adds tag, layer, collider and body as its definition asks. Walls2D
 * frames a rectangle by calling Box2D once per side.
 */
#include "content/kit/Shapes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace content::kit {
namespace {

engine::GameObject* Place(std::string name, engine::Transform* parent, const engine::Vector3& position,
                          const engine::Vector3& rotation) {
  engine::GameObject* go =
      parent ? engine::GameObject::Create(std::move(name), parent) : engine::GameObject::Create(std::move(name));
  // Set after the parent is attached, so the values count from the parent.
  go->transform()->SetLocalPosition(position);
  go->transform()->SetLocalEulerAngles(rotation);
  return go;
}

}  // namespace

engine::GameObject* Box(const BoxDef& def) {
  engine::GameObject* go = Place(def.name, def.parent, def.position, def.rotation);
  go->tag = def.tag;
  go->layer = def.layer;
  if (def.collider) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = def.size;
    box->isTrigger = def.trigger;
    box->navWalkable = def.walkable;
    box->navObstacle = def.obstacle;
  }
  return go;
}

engine::GameObject* Marker(std::string name, const engine::Vector3& position, engine::Transform* parent,
                           std::string tag, const engine::Vector3& rotation) {
  // The layer is not a parameter here and stays at the new object's default.
  engine::GameObject* go = Place(std::move(name), parent, position, rotation);
  go->tag = std::move(tag);
  return go;
}

engine::GameObject* Box2D(const Box2DDef& def) {
  engine::GameObject* go =
      Place(def.name, def.parent, engine::Vector3(def.position.x, def.position.y, 0), engine::Vector3(0, 0, def.rotation));
  go->tag = def.tag;
  go->layer = def.layer;
  if (def.body) go->AddComponent<engine::Rigidbody2D>()->bodyType = *def.body;
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->size = def.size;
  box->isTrigger = def.trigger;
  return go;
}

// The offsets put each inner face on the rectangle's edge. For inner 16 by 10 and thickness 1, hx
// is 8.5, so the right wall covers x from 8 to 9. spanX is 18, so the top and bottom walls also
// close the corners.
std::vector<engine::GameObject*> Walls2D(const engine::Vector2& inner, float thickness, const Box2DDef& style) {
  const engine::Vector2 c = style.position;
  const float hx = inner.x / 2 + thickness / 2;
  const float hy = inner.y / 2 + thickness / 2;
  const float spanX = inner.x + 2 * thickness;
  struct Side {
    const char* suffix;
    engine::Vector2 offset, size;
  } sides[] = {{"Left", {-hx, 0}, {thickness, inner.y}},
               {"Right", {hx, 0}, {thickness, inner.y}},
               {"Top", {0, hy}, {spanX, thickness}},
               {"Bottom", {0, -hy}, {spanX, thickness}}};
  std::vector<engine::GameObject*> walls;
  for (const Side& side : sides) {
    Box2DDef def = style;
    def.name = style.name + side.suffix;
    def.position = engine::Vector2(c.x + side.offset.x, c.y + side.offset.y);
    def.size = side.size;
    // Rotation and body of style are dropped: the offsets assume unturned sides, and a wall needs
    // no body.
    def.rotation = 0;
    def.body.reset();
    walls.push_back(Box2D(def));
  }
  return walls;
}

}  // namespace content::kit
