#pragma once
// One ragdoll ninja, human or bot. Every push drives its head; the limbs follow on their
// joints and their weapons hit the others. It floats without gravity until it wakes: a bot
// when the match starts, a human at its first diagonal push. At 0 health it explodes.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/GameObjectSens3D.h"
#include "party/hub/PartyGameController.h"

class NinjaScript : public engine::Behaviour, public PartyMovable {
 public:
  static constexpr float kFullHealth = 100;

  bool IsAiPlayer = false;
  bool IsSMove = false;
  float Health = kFullHealth;
  float MoveSpeed = 0;
  engine::Ref<engine::GameObject> Head;
  engine::Ref<engine::Rigidbody> rb;
  std::vector<engine::Ref<engine::Rigidbody>> rbArray;
  bool isReady = false;    // human: awake
  // Human: seconds with the gate open before a ninja that never woke is out (0: never), so that
  // a player who never touches the stick cannot hold the match up for ever.
  float IdleLimit = 0;
  bool UseGravity = false;  // bot: awake
  std::vector<engine::Ref<engine::GameObject>> WeaponObject;
  std::string MyTag;  // "RedTeam"; its weapons carry "RedTeamWeapon"
  engine::Ref<engine::Transform> HealthBar;
  engine::Ref<engine::GameObject> TorsoObject;
  engine::Ref<engine::GameObject> Explosion;  // template
  std::string HorizontalAxys, VertivcalAxys;
  engine::Ref<GameObjectSens3D> CheckTarget;
  engine::Ref<engine::GameObject> Puck;
  engine::Vector3 RandomVector;
  float NeedTime = 0, ChangeDirection = 0;
  float min = -5, max = 5;
  engine::Ref<engine::AudioSource> Source;
  std::shared_ptr<engine::AudioClip> Punch1, Punch2, WHOOSH1, WHOOSH2;

  void SetMoveGate(bool open) override { IsSMove = open; }

  void AddDamage(float value);
  void SetHealthBar();
  void Woosh();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void SetGravity(bool on);
  void Wander();
  bool dead_ = false;
  float idleFor_ = 0;
  // Bot: where its head was at the last look, the time since, and how long it still wanders
  // to break loose after its head stood locked against a rival's.
  engine::Vector3 lastLook_;
  float sinceLook_ = 0, breakLoose_ = 0;
};
