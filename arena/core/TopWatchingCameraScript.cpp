#include "arena/core/TopWatchingCameraScript.h"

#include "arena/core/Player.h"

void TopWatchingCameraScript::Awake() { cameraTransform = transform(); }

void TopWatchingCameraScript::Init() {
  BaseCameraScript::Init();
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  if (!avatar) return;
  moveTo = avatar->TransformPoint(cameraDistanceFromPlayer);
  absoluteDistanceFromPlayer = moveTo - avatar->position();
  cameraTransform->LookAt(*avatar);
}
