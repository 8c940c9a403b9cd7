/*
 * Gathers the transforms of its own hierarchy once, then pushes them apart in world space every
 * frame.
 */
#include "arena/core/BodyExplodeScript.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"

namespace {
void Collect(engine::Transform* t, std::vector<engine::Ref<engine::Transform>>& out) {
  // Parent before children, so the root is part 0 and its motion also carries the parts below it.
  out.emplace_back(t);
  for (engine::Transform* child : t->children()) Collect(child, out);
}
}  // namespace

void BodyExplodeScript::Start() {
  parts.clear();
  directions.clear();
  Collect(transform(), parts);
  for (auto& p : parts) engine::Debug::Log(p->gameObject()->name);
  for (int i = 0; i < 7; ++i) {
    // 360 / 7 degrees; after seven turns the root faces about its starting way again.
    transform()->Rotate(engine::Vector3(0, 51.42857f, 0));
    directions.push_back(transform()->forward());
  }
}

void BodyExplodeScript::Update() {
  // A hierarchy of fewer than seven moves what it has.
  float step = engine::Time::deltaTime();
  for (size_t i = 0; i < parts.size() && i < directions.size(); ++i)
    if (parts[i]) parts[i]->Translate(directions[i] * step, engine::Space::World);
}
