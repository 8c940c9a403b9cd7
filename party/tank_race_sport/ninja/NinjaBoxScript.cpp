/*
 * Looks up the game controller on the main camera and schedules the empty DestroyObject after
 * LifeTime.
 */
#include "party/tank_race_sport/ninja/NinjaBoxScript.h"

#include "engine/scene/Runtime.h"

void NinjaBoxScript::Start() {
  if (engine::GameObject* camera = engine::Runtime::Current().MainCameraObject())
    Controller = camera->GetComponent<NinjaGameController>();
  Invoke("DestroyObject", LifeTime);
}
