#pragma once
// The steering core over a bot's 2D body: it turns an acceleration into a velocity capped at
// maxVelocity, with step sounds and animations, turns the bot to face the (smoothed) way it
// goes, and offers the steering package's behaviours (seek, arrive, interpose) and its
// orientation helpers. The body moves in the plane z = 0: a vector's projection onto it drops
// its z. SteeringBasics and AiSteer are its two copies.
#include <array>
#include <deque>
#include <memory>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"

class SteeringCore : public engine::Behaviour {
 public:
  bool IsSMove = false;  // movement gate
  float maxVelocity = 3.5f;
  float maxAcceleration = 10;
  float turnSpeed = 20;
  float targetRadius = 0.005f;  // arrive: distance counted as arrived
  float slowRadius = 1;         // arrive: distance below which the speed is scaled down
  float timeToTarget = 0.1f;    // arrive: seconds over which the velocity error is corrected
  bool smoothing = true;
  int numSamplesForSmoothing = 5;
  std::deque<engine::Vector3> velocitySamples;
  engine::Ref<engine::Animation> Anim;
  engine::Ref<engine::AudioSource> Source;
  std::shared_ptr<engine::AudioClip> Step1, Step2;
  float StepTimer = 0;
  engine::Ref<engine::Rigidbody2D> rb;

  // Adds the acceleration for one physics step while the gate is open.
  void Steer(const engine::Vector3& linearAcceleration);
  void LookWhereYoureGoing();
  // Turns toward a direction, by the physics step times turnSpeed.
  void LookAtDirection(engine::Vector3 direction);
  // Turns toward the rotation's angle about z.
  void LookAtDirection(const engine::Quaternion& toRotation);
  // Moves the angle about z toward `degrees` by the frame time times turnSpeed.
  void LookAtDirection(float degrees);

  // Full acceleration (maxSeekAccel, by default maxAcceleration) toward the target.
  engine::Vector3 Seek(const engine::Vector3& targetPosition, float maxSeekAccel) const;
  engine::Vector3 Seek(const engine::Vector3& targetPosition) const { return Seek(targetPosition, maxAcceleration); }
  // The acceleration that brings the bot to rest at the target; within targetRadius the
  // velocity is set to 0 and 0 is returned.
  engine::Vector3 Arrive(const engine::Vector3& targetPosition);
  // Arrives at the point midway between where the two bodies will be when the bot gets there.
  engine::Vector3 Interpose(const engine::Rigidbody2D& target1, const engine::Rigidbody2D& target2);
  bool IsInFront(const engine::Vector3& target) const { return IsFacing(target, 0); }
  // The bot's right direction and the way to the target agree at least by `cosineValue`.
  bool IsFacing(const engine::Vector3& target, float cosineValue) const;

  // Radians to a unit direction: (cos o, sin o, 0) in 2D, (cos o, 0, -sin o) in 3D.
  static engine::Vector3 OrientationToVector(float orientation, bool is3DGameObj);
  // A direction to radians: atan2(y, x) in 2D, -atan2(z, x) in 3D.
  static float VectorToOrientation(const engine::Vector3& direction, bool is3DGameObj);
  // The three lines of length `size` through `position` along x, y and z that a debug view
  // draws; headless nothing draws them.
  using Line = std::pair<engine::Vector3, engine::Vector3>;
  static std::array<Line, 3> DebugCross(const engine::Vector3& position, float size, const engine::Color& color,
                                        float duration, bool depthTest);

  engine::Vector3 Velocity() const;
  engine::Vector3 Position() const;  // on the plane of movement

 protected:
  // Takes the body and the animation player, and the audio source when it plays steps.
  void TakeParts();
  virtual bool PlaysSteps() const { return true; }

 private:
  void PlayAnim(const char* name);
  void SetVelocity(const engine::Vector3& v);
};
