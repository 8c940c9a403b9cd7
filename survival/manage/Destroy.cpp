/*
 * Schedules the removal once and lifts the object each frame until then, about 1.5 * 1.33 = 2
 * units in all.
 */
#include "survival/manage/Destroy.h"

#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"

void Destroy::Start() { engine::Object::Destroy(gameObject(), 1.33f); }

void Destroy::Update() {
  // World space keeps the rise vertical even when the object is rotated.
  transform()->Translate(engine::Vector3(0, 1.5f * engine::Time::deltaTime(), 0), engine::Space::World);
}
