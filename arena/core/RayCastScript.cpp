/*
 * Each frame finds two objects by name, casts a ray from one towards the other against walls
 * alone, and logs both positions on a hit.
 */
#include "arena/core/RayCastScript.h"

#include "arena/core/NameTables.h"
#include "engine/core/TextForm.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"

namespace {
std::string Text(const engine::Vector3& v) {
  return "(" + engine::FormatFloat(v.x) + ", " + engine::FormatFloat(v.y) + ", " + engine::FormatFloat(v.z) + ")";
}
}  // namespace

void RayCastScript::Update() {
  engine::GameObject* begin = engine::GameObject::Find("Begin");
  engine::GameObject* end = engine::GameObject::Find("End");
  // The lookup is repeated every frame, so the log stays silent while either object is absent.
  if (!begin || !end) return;
  engine::Vector3 a = begin->transform()->position(), b = end->transform()->position();
  if (engine::Physics::Raycast(a, b - a, 100, 1 << Dunmarsh::PhysicsLayer::WALL))
    engine::Debug::Log(Text(a) + "," + Text(b));
}
