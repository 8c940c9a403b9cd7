/*
 * Applies a steering acceleration to the 2D body and turns the bot to face its motion. Steer is to
 * run before LookWhereYoureGoing, which reads back the velocity just set. Both scale by the fixed
 * step, so they belong in FixedUpdate, with one call each per step.
 */
#include "party/arena_games/ghost/SteeringBasics.h"

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

void SteeringBasics::Awake() {
  rb = GetComponent<engine::Rigidbody2D>();
  if (!Anim) Anim = GetComponent<engine::Animation>();
  if (!IsNotMyAI) Source = GetComponent<engine::AudioSource>();
}

engine::Vector3 SteeringBasics::Velocity() const {
  if (!rb) return {};
  engine::Vector2 v = rb->velocity();
  return {v.x, v.y, 0};
}

void SteeringBasics::PlayAnim(const char* name) {
  if (Anim && !Anim->IsPlaying(name)) Anim->Play(name);
}

void SteeringBasics::Steer(const engine::Vector3& linearAcceleration) {
  // A closed gate leaves the body's velocity alone; it only holds back the steering and the step
  // sounds.
  if (!IsSMove) {
    StepTimer = 0;
    PlayAnim("PlayerStopAnimation");
    return;
  }
  float dt = engine::Time::fixedDeltaTime();
  StepTimer += dt;
  engine::Vector3 v = Velocity() + linearAcceleration * dt;
  if (v.magnitude() > maxVelocity) {
    v = v.normalized() * maxVelocity;
    PlayAnim("PlayerMoveAnimation");
  }
  if (rb) rb->SetVelocity({v.x, v.y});
  if (!IsNotMyAI && StepTimer >= 0.25f) {
    const auto& clip = engine::Random::RangeI(1, 3) == 1 ? Step1 : Step2;
    if (Source && clip) Source->PlayOneShot(clip);
    StepTimer = 0;
  }
}

void SteeringBasics::LookWhereYoureGoing() {
  engine::Vector3 direction = Velocity();
  if (smoothing) {
    // Dropping the oldest sample first keeps the window at numSamplesForSmoothing entries once it
    // is full.
    if (static_cast<int>(velocitySamples.size()) == numSamplesForSmoothing) velocitySamples.pop_front();
    velocitySamples.push_back(direction);
    engine::Vector3 sum;
    for (const auto& s : velocitySamples) sum = sum + s;
    direction = sum / static_cast<float>(velocitySamples.size());
  }
  LookAtDirection(direction);
}

void SteeringBasics::LookAtDirection(engine::Vector3 direction) {
  direction = direction.normalized();
  if (direction.sqrMagnitude() <= 0.001f) return;
  float wanted = engine::Mathf::Atan2(direction.y, direction.x) * 57.29578f;
  float current = transform()->rotation().eulerAngles().z;
  // LerpAngle takes the short way round: from 350 to 10 degrees it turns up through 0, not back
  // through 180.
  float angle = engine::Mathf::LerpAngle(current, wanted, engine::Time::fixedDeltaTime() * turnSpeed);
  transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
}
