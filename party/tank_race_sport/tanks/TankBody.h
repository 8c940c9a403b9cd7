#pragma once
// The tank body that the human tank (TankScript) and the bot (TankAI) share: spin and drive,
// the five shells and their icons, shots and the twin laser, bonus boxes and their effects,
// flag carrying, re-activation and destruction. What presses the one button is the derived
// class's business.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"

class FlagGameController;

class TankBody : public engine::Behaviour, public PartyMovable {
  ENGINE_MESSAGES(TankBody, engine::Behaviour, {"Go", &TankBody::Go}, {"DestroyTank", &TankBody::DestroyTank})

 public:
  static constexpr int kShells = 5;
  static constexpr float kRefill = 1.5f;

  bool isRed = false;
  engine::Ref<FlagGameController> FlagController;
  engine::Ref<engine::GameObject> Flag;
  bool IsGetFlag = false;
  std::string FlagTag, MyBaseTag;
  std::shared_ptr<engine::AudioClip> powerUp;
  std::string StartTag;
  bool IsCaptureFlag = false;
  float MoveTimer = 0;
  std::array<engine::Ref<engine::GameObject>, kShells> Bullet;
  int BulletCount = 0;
  float BulletTimer = 0;
  engine::Ref<engine::GameObject> Shield;
  engine::Vector3 StartScale = engine::Vector3(1, 1, 1);
  float scalingRate = 0.05f;
  engine::Vector3 NewScale = engine::Vector3(0.6f, 0.6f, 0.6f);
  std::array<engine::Ref<engine::GameObject>, 2> TankHead;
  engine::Ref<engine::GameObject> StarEffect, LaserPrefab;
  std::array<engine::Ref<engine::Transform>, 2> LaserTransform;
  std::shared_ptr<engine::AudioClip> LaserShootSound, LaserBonusSound, ShieldOnSound, ShieldOffSound, ToySound;
  float BonusTimer = 0;
  int RandomBonus = 0;
  bool IsBonus = false;
  std::vector<engine::Ref<engine::GameObject>> Trails;
  engine::Ref<engine::GameObject> TankBodyPrefab;  // the wreck ("TankBody")
  engine::Ref<engine::GameObject> BigExplosion, BulletPrefab;
  engine::Ref<engine::Transform> BulletTransform;
  float Speed = 140;
  float curSpeed = 0;
  int RandomSpeed = 1;
  bool IsRotation = true;
  float Movespeed = 5;
  std::shared_ptr<engine::AudioClip> TankSound, ShotFiring;
  engine::Ref<engine::AudioSource> Source, FireSource;
  bool IsShoot = false;
  engine::Ref<engine::Animation> Anim;
  bool IsSMove = false;
  bool IsReset = false;
  bool Deathmatch = false;

  void SetMoveGate(bool open) override { IsSMove = open; }
  void Go() { IsSMove = true; }
  // Wreck and explosion where the tank stands; its trails stay in the world.
  void DestroyTank();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // Seconds a bonus lasts.
  float BonusTime() const { return Deathmatch ? 2.5f : 10.0f; }
  // The first bonus step's scale blend, and whether two scales count as equal.
  static bool SameScale(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).magnitude() < 0.00001f; }

 protected:
  // One shell back every 1.5 s up to five, with the icons.
  void ShellStep(float dt);
  // Spinning or driving along the facing.
  void MoveStep(float dt, bool drive);
  // The pending shot: the laser pair while the laser bonus runs, else a shell.
  void Shoot(float dt, bool recoil);
  // The running bonus and its undoing.
  void BonusStep(float dt);
  void ReverseSpin();
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  void PlayAnimation(const char* name);
  void ShowIcons(int count);

 private:
  bool destroyed_ = false;
};
