/*
 * Looks up the main camera once in Start and turns the object to it on a time throttle; if none
 * was found, the rotation is left alone.
 */
#include "arena/core/LookAtCameraScript.h"

#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"

void LookAtCameraScript::Start() {
  engine::GameObject* cam = engine::Runtime::Current().MainCameraObject();
  cameraTransform = cam ? cam->transform() : nullptr;
}

void LookAtCameraScript::Update() {
  if (engine::Time::time() - lastUpdateTime < 0.02f) return;
  lastUpdateTime = engine::Time::time();
  if (cameraTransform) transform()->LookAt(*cameraTransform);
}
