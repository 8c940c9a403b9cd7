/*
 * Sets up the shared part of the battle camera and eases its zoom. Init binds the scene and player
 * and places the camera; the zoom methods then change only the stored offset and the field of
 * view, not the camera's position. They work from the current values, so a zoom can be reversed
 * midway.
 */
#include "arena/core/BaseCameraScript.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "arena/core/GameState.h"
#include "arena/core/ScreenBloodScript.h"

using Dunmarsh::GameApp;

void BaseCameraScript::Init() {
  gameScene = GameApp::GetInstance()->GetGameScene();
  player = gameScene ? gameScene->GetPlayer() : nullptr;
  if (!cameraTransform) cameraTransform = transform();
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  cameraDistanceFromPlayer = cameraDistanceFromPlayerWhenIdle;
  if (avatar) {
    angelH = avatar->eulerAngles().y;
    // The offset is in the avatar's local space: (0, 3, -5) is 3 up and 5 behind it, whichever way
    // it faces.
    cameraTransform->SetPosition(avatar->TransformPoint(cameraDistanceFromPlayer));
    cameraTransform->SetRotation(engine::Quaternion::Euler(-angelV, angelH, 0));
  }
  engine::Input::SetCursorLocked(true);
  engine::Input::SetCursorVisible(true);
  reticlePosition = engine::Vector2(static_cast<float>(engine::Screen::width() / 2),
                                    static_cast<float>(engine::Screen::height() / 2));
  engine::RuntimePlatform platform = engine::Platform::Current();
  if (platform == engine::RuntimePlatform::WindowsPlayer) cameraSwingSpeed *= 20;
  // The factors stack: a Windows player 960 wide turns a speed of 1 into 1 * 20 * 0.4 = 8.
  if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer ||
      engine::Screen::width() == 960)
    cameraSwingSpeed *= 0.4f;
  if (auto* cam = GetComponent<engine::Camera>()) {
    cam->layerCullDistances.fill(100);
    // Must follow the fill, which would otherwise reset the sky to 100.
    cam->layerCullDistances[Dunmarsh::PhysicsLayer::SKY] = 1000;
  }
  if (engine::Transform* blood = transform()->Find("Screen_Blood")) bs = blood->gameObject()->GetComponent<ScreenBloodScript>();
  started = true;
  engine::AudioListener::SetVolume(GameApp::GetInstance()->GetGameState().GetMusicOn() ? 1.0f : 0.0f);
}

void BaseCameraScript::ZoomIn(float deltaTime) {
  // Each call covers a fraction of the remaining gap: with t = 0.1 the view goes 38, 36.4, 34.96.
  // The clamp stops a long frame from overshooting.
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
