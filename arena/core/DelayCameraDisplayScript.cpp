/*
 * Start turns the camera off and notes the time; once the delay has passed, Update enables it
 * every frame, so switching it off elsewhere does not last.
 */
#include "arena/core/DelayCameraDisplayScript.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObjectCore.h"

void DelayCameraDisplayScript::Start() {
  if (auto* cam = GetComponent<engine::Camera>()) cam->SetEnabled(false);
  startTime = engine::Time::time();
}

void DelayCameraDisplayScript::Update() {
  if (engine::Time::time() - startTime > delayTime)
    if (auto* cam = GetComponent<engine::Camera>()) cam->SetEnabled(true);
}
