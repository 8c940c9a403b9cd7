#include "arena/core/BaseCameraScript.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using Dunmarsh::GameApp;

void BaseCameraScript::Init() {
  gameScene = GameApp::GetInstance()->GetGameScene();
  player = gameScene ? gameScene->GetPlayer() : nullptr;
  if (!cameraTransform) cameraTransform = transform();
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  cameraDistanceFromPlayer = cameraDistanceFromPlayerWhenIdle;
  if (avatar) {
    angelH = avatar->eulerAngles().y;
    cameraTransform->SetPosition(avatar->TransformPoint(cameraDistanceFromPlayer));
    cameraTransform->SetRotation(engine::Quaternion::Euler(-angelV, angelH, 0));
  }
  reticlePosition = engine::Vector2(static_cast<float>(engine::Screen::width() / 2),
                                    static_cast<float>(engine::Screen::height() / 2));
  started = true;
}

void BaseCameraScript::ZoomIn(float deltaTime) {
  float t = engine::Mathf::Clamp01(deltaTime * Dunmarsh::Constant::CAMERA_ZOOM_SPEED);
  cameraDistanceFromPlayer = engine::Vector3::Lerp(cameraDistanceFromPlayer, cameraDistanceFromPlayerWhenAimed, t);
  if (auto* cam = GetComponent<engine::Camera>())
    cam->fieldOfView = engine::Mathf::Lerp(cam->fieldOfView, CAMERA_AIM_FOV, t);
}

void BaseCameraScript::ZoomOut(float deltaTime) {
  float t = engine::Mathf::Clamp01(deltaTime * Dunmarsh::Constant::CAMERA_ZOOM_SPEED);
  cameraDistanceFromPlayer = engine::Vector3::Lerp(cameraDistanceFromPlayer, cameraDistanceFromPlayerWhenIdle, t);
  if (auto* cam = GetComponent<engine::Camera>())
    cam->fieldOfView = engine::Mathf::Lerp(cam->fieldOfView, CAMERA_NORMAL_FOV, t);
}
