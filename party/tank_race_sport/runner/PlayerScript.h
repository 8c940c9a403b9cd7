#pragma once
// A runner of the gravity-flip run, human or bot: it runs right by itself, and its one button
// flips its gravity between down and up while it stands on something. Speed pads throw it
// forward; deadly objects and the camera's rear edge kill it; the finish line ends its run.
// A bot decides its flips from seven rays on every physics step.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"

class PlayerScript : public engine::Behaviour, public PartyMovable {
  ENGINE_MESSAGES(PlayerScript, engine::Behaviour, {"PlayerButton", &PlayerScript::PlayerButton},
                  {"AiPlayerJump", &PlayerScript::AiPlayerJump}, {"JumpOff", &PlayerScript::JumpOff},
                  {"SpeedDown", &PlayerScript::SpeedDown})

 public:
  bool IsGound = false, IsGound2 = false;
  bool IsAIPlayer = false;
  bool IsJump = false;
  engine::Ref<engine::GameObject> FinishStarsPrefab, DustPrefab, SpeedPrefab, DeathPrefab;
  engine::Ref<engine::Rigidbody2D> rb;
  int NumCount = 0;
  engine::Ref<engine::Transform> MyScale;
  engine::Ref<engine::AudioSource> Source;
  std::shared_ptr<engine::AudioClip> Jump1, Jump2, Powerup;
  bool IsSMove = false;
  float Movespeed = 4.5f;
  int IsSpeedUp = 0;
  bool IsGrounded = false;
  engine::Color MyColor;
  float timer = 0;
  engine::Ref<engine::GameObject> MySR;
  float MyGravety = 0;
  float GroundTimer = 0;
  bool GoTimer = false;
  float SensorLenght = 1.5f;
  engine::Vector3 frontSensorPos = engine::Vector3(0.4f, -0.37f, 0);
  float FrontSideSensorPosition = 0.2f;
  int layerMask = 0;

  void SetMoveGate(bool open) override { IsSMove = open; }

  void PlayerButton();
  void AiPlayerJump();
  void JumpOff() { IsJump = false; }
  void SpeedDown();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

 private:
  void Flip();
  void Grounded();
  // Dies where it stands: remains attached to what killed it, and in a tournament the
  // controller counts it fallen.
  void Die(engine::GameObject* killer);
  void Lock(float seconds, const char* line);
  void FlipByRay();
  bool dead_ = false;
};
