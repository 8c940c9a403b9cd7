/*
 * Start records the clock and Update measures age from it, destroying the whole object rather than
 * just this component.
 */
#include "arena/core/RemoveTimerScript.h"

#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"

void RemoveTimerScript::Start() { createdTime = engine::Time::time(); }

void RemoveTimerScript::Update() {
  if (engine::Time::time() - createdTime > life) engine::Object::Destroy(gameObject());
}
