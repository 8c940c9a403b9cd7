/*
 * Places and turns the battle camera after the player's input has been read, and draws the aiming
 * marks. LateUpdate turns input into the angles angelH and angelV or into reticle movement, adds
 * the weapon's kick, then positions the camera by the playing state. During play it also calls
 * SeeThroughWalls, which remembers changed walls in lastTransparentObjList and their old layers at
 * the same index in lastTransparentLayers; RestoreWalls undoes both. OnGUI reads the resulting
 * reticle position or the sniper's locks.
 */
#include "arena/core/TPSSimpleCameraScript.h"

#include <cmath>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/InputController.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ScreenBloodScript.h"
#include "arena/core/Sniper.h"
#include "arena/core/Weapon.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "uikit/AutoRect.h"

using Dunmarsh::PhysicsLayer;
using Dunmarsh::PlayingState;

void TPSSimpleCameraScript::Awake() {
  cameraTransform = transform();
  if (engine::Screen::height() == 720) {
    Dunmarsh::Sniper::lockAreaRect = AutoRect::AutoPos(engine::Rect(630, 100, 500, 250));
    Dunmarsh::Sniper::lockAreaSet = true;
  }
}

void TPSSimpleCameraScript::Start() {
  solidShader = "iPhone/LightMap";
  transparentShader = "iPhone/AlphaBlend_Color";
}

void TPSSimpleCameraScript::Update() {
  // Background music only while the battle is played: after a death the lose sound plays alone.
  if (gameScene && gameScene->PlayingState() != PlayingState::GamePlaying) return;
  auto* music = GetComponent<engine::AudioSource>();
  if (!music || music->isPlaying()) return;
  std::shared_ptr<engine::AudioClip> clip = audioClips[static_cast<size_t>(engine::Random::RangeI(0, 2))];
  if (!clip) return;
  music->clip = clip;
  music->volume = 1;
  music->Play();
}

void TPSSimpleCameraScript::CreateScreenBlood(float damage) {
  if (bs) bs->NewBlood(damage);
  else engine::Debug::Log("bs null");
}

// Empties every slot, including one whose wall has since been destroyed, so the slots can be used
// again. Materials get solidShader whatever shader they had before, so walls that can be hit here
// are expected to use that one.
void TPSSimpleCameraScript::RestoreWalls() {
  for (size_t i = 0; i < lastTransparentObjList.size(); ++i) {
    engine::GameObject* wall = lastTransparentObjList[i].get();
    if (wall) {
      if (auto* r = wall->GetComponent<engine::Renderer>())
        for (const auto& m : r->ownMaterials()) m->shader = solidShader;
      // Back on its own layer, so that shots and sight lines meet it again.
      wall->layer = lastTransparentLayers[i];
    }
    lastTransparentObjList[i] = nullptr;
  }
}

void TPSSimpleCameraScript::SeeThroughWalls(const engine::Vector3& from, const engine::Vector3& target) {
  engine::RaycastHit hit;
  engine::Vector3 dir = target - from;
  // Walls already made see-through must stay in the mask. Without their layer the next ray would
  // miss the wall, RestoreWalls would bring it back, and it would flicker from frame to frame.
  const int mask = (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::TRANSPARENT_WALL);
  if (!engine::Physics::Raycast(from, dir, &hit, dir.magnitude(), mask)) {
    RestoreWalls();
    return;
  }
  engine::GameObject* wall = hit.gameObject();
  // The collider may sit on a child without a renderer; the parent is then the object to fade.
  if (wall && !wall->GetComponent<engine::Renderer>() && wall->transform()->parent())
    wall = wall->transform()->parent()->gameObject();
  auto* r = wall ? wall->GetComponent<engine::Renderer>() : nullptr;
  if (!r) return;
  // Only a wall that can be remembered turns see-through, so that every such wall comes back.
  size_t slot = lastTransparentObjList.size();
  for (size_t i = 0; i < lastTransparentObjList.size(); ++i)
    if (lastTransparentObjList[i].get() == wall) slot = i;
  if (slot == lastTransparentObjList.size())
    for (size_t i = 0; i < lastTransparentObjList.size() && slot == lastTransparentObjList.size(); ++i)
      if (!lastTransparentObjList[i]) {
        slot = i;
        lastTransparentObjList[i] = wall;
        // Saved just when the slot is first taken. On later frames the wall is already on
        // TRANSPARENT_WALL, and saving again would lose its real layer.
        lastTransparentLayers[i] = wall->layer;
      }
  if (slot == lastTransparentObjList.size()) return;
  wall->layer = PhysicsLayer::TRANSPARENT_WALL;
  for (const auto& m : r->ownMaterials()) {
    m->shader = transparentShader;
    m->SetColor("_TintColor", engine::Color(0.5f, 0.5f, 0.5f, 0.1f));
    if (m->HasProperty("_texBase")) m->SetTexture("_MainTex", m->GetTexture("_texBase"));
  }
}

void TPSSimpleCameraScript::LateUpdate() {
  if (!started || !player) return;
  engine::Transform* avatar = player->GetTransform();
  if (!avatar) return;
  deltaTime = engine::Time::deltaTime();
  Dunmarsh::InputController* input = player->InputController();
  engine::Vector2 rot = input ? input->CameraRotation() : engine::Vector2(0, 0);
  if (engine::Platform::Current() == engine::RuntimePlatform::Editor && input && input->EnableTurningAround) {
    rot.x = engine::Input::GetAxis("Mouse X") * 30 * engine::Time::deltaTime();
    rot.y = engine::Input::GetAxis("Mouse Y") * 30 * engine::Time::deltaTime();
  }
  float rx = rot.x, ry = rot.y;
  float screenW = static_cast<float>(engine::Screen::width());
  if (allowReticleMove) {
    float c = screenW / 2;
    float off = reticlePosition.x - c;
    // The reticle moves freely in a band around the middle, and beyond it just when heading back;
    // otherwise the camera turns instead. With a 1000-pixel screen and reticleLogoRange 0.1 the
    // band is 400 to 600: at 610 a push right turns the camera, while a push left gives a negative
    // product and moves the reticle.
    if (rx * off < 0 || std::abs(off) < reticleLogoRange * screenW) {
      reticlePosition.x += rx * reticleMoveSpeed;
      bool held = limitReticle && ((ry > 0 && reticlePosition.y <= 40) || (ry < 0 && reticlePosition.y > 310));
      if (!held) reticlePosition.y -= ry * reticleMoveSpeed;
    } else {
      angelH += rx * deltaTime * cameraSwingSpeed;
      reticlePosition.y -= ry * reticleMoveSpeed;
      angelV = fixedAngelV;
    }
  } else {
    if (engine::Time::timeScale() != 0) {
      angelH += rx * 0.03f * cameraSwingSpeed;
      angelV += ry * 0.03f * cameraSwingSpeed;
    }
    if (isAngelVFixed) angelV = fixedAngelV;
    // Clamped after the fixed angle is applied, so fixedAngelV is held to the limits too.
    angelV = engine::Mathf::Clamp(angelV, minAngelV, maxAngelV);
  }

  engine::Vector2 kick = player->GetWeapon() ? player->GetWeapon()->GetDeflection() : engine::Vector2(0, 0);
  // A kick takes effect at once and fades once the weapon reports zero: at 0.02 s per frame t is
  // 0.1, so a drx of 2 drops to 1.8. It stays out of angelH and angelV, so the aim comes back to
  // where it was.
  if (kick.x != 0 || kick.y != 0) {
    drx = kick.x;
    dry = kick.y;
  } else {
    float t = engine::Mathf::Clamp01(deltaTime * 5);
    drx = engine::Mathf::Lerp(drx, kick.x, t);
    dry = engine::Mathf::Lerp(dry, kick.y, t);
  }
  // A positive turn about x tips the view down, hence the minus sign: a larger angelV looks up.
  cameraTransform->SetRotation(engine::Quaternion::Euler(-(angelV + drx), angelH + dry, 0));

  PlayingState state = gameScene ? gameScene->PlayingState() : PlayingState::GamePlaying;
  switch (state) {
    case PlayingState::GamePlaying: {
      // The avatar turns before TransformPoint is called, so the camera offset follows the new
      // heading. The kick is left out, so recoil does not swing the player.
      avatar->SetRotation(engine::Quaternion::Euler(0, angelH, 0));
      moveTo = avatar->TransformPoint(cameraDistanceFromPlayer);
      SeeThroughWalls(avatar->position(), moveTo);
      // From 0.01 s per frame upward t is 1 and the camera sits right at moveTo; it lags just at
      // higher frame rates.
      float t = engine::Mathf::Clamp01(deltaTime * 100);
      cameraTransform->SetPosition(engine::Vector3::Lerp(cameraTransform->position(), moveTo, t));
      break;
    }
    case PlayingState::GameLose: {
      minAngelV = -70;
      maxAngelV = 70;
      float t = engine::Time::time();
      // A circle of radius 3 at height 4 around the avatar, one round in about 21 seconds (2 pi /
      // 0.3). LookAt then replaces the rotation set above.
      cameraTransform->SetPosition(avatar->TransformPoint(engine::Vector3(std::sin(0.3f * t) * 3, 4, std::cos(0.3f * t) * 3)));
      cameraTransform->LookAt(*avatar);
      break;
    }
    case PlayingState::GameWin: {
      minAngelV = -70;
      maxAngelV = 70;
      float now = engine::Time::time();
      // Negative means the win has not been seen yet; the first frame fixes the start of the
      // orbit. The angle begins at -1.7 * 0.3 = -0.51 and reaches 0 after 1.7 s, which puts the
      // camera straight in front of the avatar.
      if (winTime < 0) winTime = now;
      float a = (now - winTime - 1.7f) * 0.3f;
      cameraTransform->SetPosition(avatar->TransformPoint(engine::Vector3(std::sin(a) * 3, 2, std::cos(a) * 3)));
      cameraTransform->LookAt(*avatar);
      break;
    }
    case PlayingState::GameQuit:
      break;
  }
}

namespace {

// Draws `image` at `scale` (design size) centred on `centre` (GUI pixels, y down).
void DrawCentred(const std::shared_ptr<engine::Texture>& image, const engine::Vector2& centre, float scale) {
  if (!image) return;
  float w = AutoRect::AutoValue(static_cast<float>(image->width) * scale);
  float h = AutoRect::AutoValue(static_cast<float>(image->height) * scale);
  engine::GUI::DrawTexture(engine::Rect(centre.x - w / 2, centre.y - h / 2, w, h), image);
}

}  // namespace

void TPSSimpleCameraScript::OnGUI() {
  if (engine::Time::time() == 0 || engine::Time::timeScale() == 0 || !player || !gameScene) return;
  if (gameScene->PlayingState() != PlayingState::GamePlaying) return;
  Dunmarsh::InputController* input = player->InputController();
  if (input && !input->EnableShootingInput) return;
  Dunmarsh::Weapon* weapon = player->GetWeapon();
  if (!weapon || weapon->GetWeaponType() != Dunmarsh::WeaponType::Sniper) {
    DrawCentred(reticle, reticlePosition, mutipleSizeReticle);
    return;
  }
  // The lock area is in pixels with y up; the GUI counts y down.
  const engine::Rect& area = Dunmarsh::Sniper::lockAreaRect;
  float h = static_cast<float>(engine::Screen::height());
  // For a screen 720 high and an area with y = 100 and height 250, top is 370 and bottom is 620.
  float top = h - (area.y + area.height), bottom = h - area.y;
  float left = area.x, right = area.x + area.width;
  DrawCentred(leftTopReticle, engine::Vector2(left, top), 1);
  DrawCentred(rightTopReticle, engine::Vector2(right, top), 1);
  DrawCentred(leftBottomReticle, engine::Vector2(left, bottom), 1);
  DrawCentred(rightBottomReticle, engine::Vector2(right, bottom), 1);
  // The cast relies on the type test above: a weapon that reports WeaponType::Sniper has to be a
  // Sniper. currentScreenPos is drawn without a flip, so it must already count y down.
  for (const Dunmarsh::NearestEnemyInfo& lock : static_cast<Dunmarsh::Sniper*>(weapon)->GetNearestEnemyInfoList())
    DrawCentred(reticle, lock.currentScreenPos, 1);
}
