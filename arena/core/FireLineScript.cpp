/*
 * Moves the tracer in steps of at least 0.03 s and deactivates its object when a step ends within
 * one unit of endPos.
 */
#include "arena/core/FireLineScript.h"

#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"

void FireLineScript::Start() { startTime = engine::Time::time(); }

void FireLineScript::Update() {
  deltaTime += engine::Time::deltaTime();
  if (deltaTime < 0.03f) return;
  transform()->Translate((endPos - beginPos).normalized() * speed * deltaTime, engine::Space::World);
  if ((transform()->position() - endPos).sqrMagnitude() < 1) gameObject()->SetActive(false);
  deltaTime = 0;
}
