#pragma once
// A sumo player, human or bot: it turns slowly on the spot and, while its button is held (a
// bot: once it has looked at another player long enough), charges straight ahead. A faster
// player that bumps a slower one shoves it; ice blocks throw it back and break; leaving the
// ring it shrinks and splashes into the water.
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"

class SumoPlayer : public engine::Behaviour, public PartyMovable {
  ENGINE_MESSAGES(SumoPlayer, engine::Behaviour, {"PressButton", &SumoPlayer::PressButton},
                  {"ButtonUp", &SumoPlayer::ButtonUp}, {"Wait", &SumoPlayer::Wait},
                  {"CreateWaterSplash", &SumoPlayer::CreateWaterSplash})

 public:
  engine::Vector3 MyScale = engine::Vector3(1, 1, 1);
  engine::Vector3 NewScale = engine::Vector3(0.7f, 0.7f, 0.7f);
  engine::Ref<engine::GameObject> WaterSplash;
  float force = 5;
  float IceForce = 20;
  float Movespeed = 0;
  float Speed = 5;
  float curSpeed = 0;
  engine::Ref<engine::AudioSource> Source, IceSource;
  engine::Ref<engine::Rigidbody2D> rb;
  std::shared_ptr<engine::AudioClip> Ball1, Ball2, Step1, Step2;
  float StepTimer = 0;
  engine::Ref<engine::Animation> Anim;
  bool IsSMove = false;
  bool IsRotation = true;
  bool IsAIPlayer = false;
  float RandomWait = 0;
  float RandomTimer = 0;
  float InvokeRandomWait = 0;
  // How far ahead of its centre the bot's ray starts, so that it never meets its own body.
  float RayStart = 0.5f;

  void SetMoveGate(bool open) override { IsSMove = open; }

  void PressButton();
  void ButtonUp() { IsRotation = true; }
  void Wait() { RandomWait = 0; }
  void CreateWaterSplash();

  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void Play(const char* clip);
  void BotRay(float dt);
  bool falling_ = false;
  float lastSpeed_ = 0;  // before this step's contacts: the speed a bump is judged by
};
