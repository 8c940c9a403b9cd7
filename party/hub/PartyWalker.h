#pragma once
// The top-down walker of the party games (a 2D body tagged "Player", named after its seat). A
// human steers it with the seat's two joystick axes on the physics step and it turns toward
// the stick every frame; a bot walks to the target its sensor reports. The match controller
// opens and closes its movement gate. The games' walkers derive from it and add their own
// behaviour.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/GameObjectSens.h"
#include "party/hub/PartyGameController.h"

class PartyWalker : public engine::Behaviour, public PartyMovable {
 public:
  bool IsSMove = false;
  bool IsAIPlayer = false;
  std::string HorizontalAxys, VertivcalAxys;
  float MoveSpeed = 0;
  float force = 3;
  engine::Quaternion LastRotation = engine::Quaternion::identity();
  float StepTimer = 0;
  std::shared_ptr<engine::AudioClip> Step1, Step2;
  engine::Ref<GameObjectSens> CheckTarget;
  engine::Ref<engine::GameObject> Puck;

  // The walk animation of this kind of walker, and the bot's pace: each step the speed is drawn
  // between MoveSpeed x u1 and MoveSpeed x u2, both drawn in [SeekLow, SeekHigh].
  std::string MoveAnimation = "PlayerMoveAnimation";
  float SeekLow = 1, SeekHigh = 1;

  void SetMoveGate(bool open) override { IsSMove = open; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // The facing of a stick position, degrees about z: 0 up, -90 right, 90 left.
  static float StickAngle(float h, float v);

 protected:
  // The bot's physics step; by default the seek step toward Puck.
  virtual void BotStep();
  void SeekStep();
  // One seek step toward a point, at the jittered pace.
  void SeekTo(const engine::Vector3& target);
  void PlayAnimation(const std::string& name);
  // Counts the step timer and plays a step sound every 0.25 s.
  void Steps(float dt);
};
