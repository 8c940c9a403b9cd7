/*
 * Turns look input into a yaw for the player and holds the camera at a world offset from them.
 * Init measures the offset, and LateUpdate waits for the started flag and a player. The angles
 * build up whatever the playing state, but are applied only during play.
 */
#include "arena/core/TopWatchingCameraScript.h"

#include "arena/core/GameScene.h"
#include "arena/core/InputController.h"
#include "arena/core/Player.h"
#include "arena/core/ScreenBloodScript.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"

void TopWatchingCameraScript::Awake() { cameraTransform = transform(); }

void TopWatchingCameraScript::Init() {
  BaseCameraScript::Init();
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  if (!avatar) return;
  // The offset is given in the player's frame and converted to world axes once, so it depends on
  // the player's facing at Init but not on later turns.
  moveTo = avatar->TransformPoint(cameraDistanceFromPlayer);
  absoluteDistanceFromPlayer = moveTo - avatar->position();
  cameraTransform->LookAt(*avatar);
  started = true;
}

void TopWatchingCameraScript::LateUpdate() {
  if (!started || !player) return;
  engine::Transform* avatar = player->GetTransform();
  if (!avatar) return;
  float dt = engine::Time::deltaTime();
  Dunmarsh::InputController* input = player->InputController();
  engine::Vector2 rot = input ? input->CameraRotation() : engine::Vector2(0, 0);
  // In the editor the mouse axes replace the controller's rotation instead of adding to it.
  if (engine::Platform::Current() == engine::RuntimePlatform::Editor)
    rot = engine::Vector2(engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y"));
  angelH += rot.x * dt * cameraSwingSpeed;
  angelV = engine::Mathf::Clamp(angelV + rot.y * dt * cameraSwingSpeed, minAngelV, maxAngelV);
  if (gameScene && gameScene->PlayingState() == Dunmarsh::PlayingState::GamePlaying) {
    avatar->SetRotation(engine::Quaternion::Euler(0, angelH, 0));
    // Only the position is set here; the viewing direction comes from LookAt in Init.
    cameraTransform->SetPosition(avatar->position() + absoluteDistanceFromPlayer);
  }
  lastUpdateTime = engine::Time::time();
}

void TopWatchingCameraScript::CreateScreenBlood(float damage) {
  if (bs) bs->NewBlood(damage);
  else engine::Debug::Log("bs null");
}
