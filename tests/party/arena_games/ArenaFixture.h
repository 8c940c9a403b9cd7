/*
 * Builds named 2D box objects from a Shape description, and bare position markers, for
 * physics-based game tests.
 */
#pragma once
// Small 2D shapes for the arena games' suites.
#include <optional>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObjectCore.h"

namespace arena_fixture {

struct Shape {
  std::string name = "Box";
  std::string tag = "Untagged";
  int layer = 0;
  engine::Vector2 position = engine::Vector2();
  engine::Vector2 size = engine::Vector2(1, 1);
  bool trigger = false;
  // Left empty, the box gets a collider but no Rigidbody2D.
  std::optional<engine::RigidbodyType2D> body = std::nullopt;
  engine::Transform* parent = nullptr;
};

inline engine::GameObject* Box2D(const Shape& s) {
  engine::GameObject* go =
      s.parent ? engine::GameObject::Create(s.name, s.parent) : engine::GameObject::Create(s.name);
  // Local, so with a parent set the position is relative to it; without one it is the world
  // position.
  go->transform()->SetLocalPosition(engine::Vector3(s.position.x, s.position.y, 0));
  go->tag = s.tag;
  go->layer = s.layer;
  if (s.body) go->AddComponent<engine::Rigidbody2D>()->bodyType = *s.body;
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->size = s.size;
  box->isTrigger = s.trigger;
  return go;
}

// Has no collider or body, and takes a world position.
inline engine::GameObject* Marker(const std::string& name, const engine::Vector3& at) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(at);
  return go;
}

}  // namespace arena_fixture
