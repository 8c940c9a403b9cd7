#pragma once
// The steering core of the infection game's bot survivors, over their 2D body: it turns an
// acceleration into a velocity capped at maxVelocity, with step sounds and animations, and
// turns the bot to face the (smoothed) way it goes. The match opens and closes its gate.
#include <deque>
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "party/hub/PartyGameController.h"

class SteeringBasics : public engine::Behaviour, public PartyMovable {
 public:
  bool IsNotMyAI = false;
  bool IsSMove = false;
  float maxVelocity = 3.5f;
  float maxAcceleration = 10;
  float turnSpeed = 20;
  bool smoothing = true;
  int numSamplesForSmoothing = 5;
  std::deque<engine::Vector3> velocitySamples;
  engine::Ref<engine::Animation> Anim;
  engine::Ref<engine::AudioSource> Source;
  std::shared_ptr<engine::AudioClip> Step1, Step2;
  float StepTimer = 0;
  engine::Ref<engine::Rigidbody2D> rb;

  void SetMoveGate(bool open) override { IsSMove = open; }

  void Awake() override;
  void Steer(const engine::Vector3& linearAcceleration);
  void LookWhereYoureGoing();
  void LookAtDirection(engine::Vector3 direction);

  engine::Vector3 Velocity() const;

 private:
  void PlayAnim(const char* name);
};
