#pragma once
// A sling cannon of the sea battle, human or bot. A human pulls the rope by moving its stick
// (the cannon turns away from the pull) and fires by letting go; a bot turns to the nearest
// ship its sensor reports, pulls when the ship is in range along its aim and fires when it
// comes closer. A shot reloads in 2 seconds.
#include <array>
#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/GameObjectSens.h"
#include "party/hub/PartyGameController.h"

class SeaBattlePlayer : public engine::Behaviour, public PartyMovable {
 public:
  bool IsAIPlayer = false;
  bool IsSMove = false;
  engine::Ref<engine::GameObject> CannonBall;
  engine::Ref<engine::Transform> Balltransform;
  std::string BolletName;
  engine::Ref<engine::GameObject> FakeBall;
  engine::Ref<engine::LineRenderer> LeftLine, RightLine;
  std::array<engine::Ref<engine::Transform>, 4> LineTransforms;
  bool IsReady = false, isShoot = false, isFire = false;
  float ReloadTimer = 0;
  std::string HorizontalAxys, VertivcalAxys;
  engine::Quaternion LastRotation = engine::Quaternion::identity();
  engine::Ref<GameObjectSens> CheckTarget;
  engine::Ref<engine::GameObject> Puck;
  float SensorLenght = 1.5f;
  std::shared_ptr<engine::AudioClip> RopeSound, ShootSound1, ShootSound2, ReloadSound;

  void SetMoveGate(bool open) override { IsSMove = open; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Lets the ball go: unloaded, fired, a ball named after the cannon's ships.
  void Fire();

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  void Animate(const char* clip);
  void Pull(const char* animation, bool sound);
  void Aim(float dt);
};
