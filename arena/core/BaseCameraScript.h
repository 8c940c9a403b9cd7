#pragma once
// The battle camera on "Main Camera": it follows the arena player, zooms while shooting and
// carries the blood overlay. The battle scene picks the third-person or the top-down kind and
// calls Init once the player exists; the player reads its type to pick the input controller.
#include <array>

#include "arena/core/ArenaTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class ScreenBloodScript;

namespace Dunmarsh {
class Player;
class GameScene;
}  // namespace Dunmarsh

class BaseCameraScript : public engine::Behaviour {
 public:
  static constexpr float CAMERA_AIM_FOV = 22;
  static constexpr float CAMERA_NORMAL_FOV = 38;

  virtual Dunmarsh::CameraType GetCameraType() const = 0;
  // Binds the battle and its player, puts the camera behind the player at the idle offset,
  // centres the reticle, scales the turn rate, binds the blood overlay; `started` from then on.
  virtual void Init();
  // Asks the blood overlay for a splash; nothing in the base.
  virtual void CreateScreenBlood(float /*damage*/) {}
  // Ease the offset and the field of view toward the aimed (idle) values.
  virtual void ZoomIn(float deltaTime);
  virtual void ZoomOut(float deltaTime);

  engine::Transform* CameraTransform() const { return cameraTransform.get(); }
  // Reticle centre in screen pixels from the top-left; the weapons aim through it.
  const engine::Vector2& ReticlePosition() const { return reticlePosition; }
  void SetReticlePosition(const engine::Vector2& p) { reticlePosition = p; }
  bool IsStarted() const { return started; }
  // The walls made see-through (empty slots read null).
  engine::GameObject* TransparentWall(size_t slot) const { return lastTransparentObjList[slot].get(); }

  // Scene values.
  float angelH = 0, angelV = 0;
  engine::Vector3 cameraDistanceFromPlayerWhenIdle{0, 3, -5};
  engine::Vector3 cameraDistanceFromPlayerWhenAimed{0.8f, 2.2f, -2.5f};
  engine::Vector3 cameraDistanceFromPlayer;
  float cameraSwingSpeed = 1;
  float minAngelV = -30, maxAngelV = 60, fixedAngelV = 10;
  bool isAngelVFixed = false;
  bool allowReticleMove = false, limitReticle = false;
  float mutipleSizeReticle = 1;
  float reticleLogoRange = 0.15f;
  float reticleMoveSpeed = 20;
  engine::Ref<engine::AudioSource> loseAudio;

 protected:
  engine::Vector2 reticlePosition;
  std::array<engine::Ref<engine::GameObject>, 5> lastTransparentObjList;
  // The layer each remembered wall had before it was made see-through.
  std::array<int, 5> lastTransparentLayers{};
  engine::Vector3 moveTo;
  engine::Ref<ScreenBloodScript> bs;
  bool started = false;
  float deltaTime = 0, lastUpdateTime = 0;
  engine::Ref<engine::Transform> cameraTransform;
  Dunmarsh::Player* player = nullptr;  // valid for the battle that Init bound
  Dunmarsh::GameScene* gameScene = nullptr;
};
