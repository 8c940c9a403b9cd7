/*
 * Moves a top-down character from joystick axes or toward a target, with matching animation, step
 * sounds and a push away from other players. For a human, FixedUpdate changes the position while
 * Update handles facing, animation and steps. For a bot, FixedUpdate calls BotStep, and the
 * default seek step does that work itself. IsSMove gates the movement of both, and LastRotation
 * links the two callbacks for an idle human.
 */
#include "party/hub/PartyWalker.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"

void PartyWalker::Awake() {
  if (!CheckTarget) CheckTarget = GetComponentInChildren<GameObjectSens>(true);
}

void PartyWalker::Start() { PlayAnimation("PlayerStopAnimation"); }

// Negating h and passing it first measures the angle from straight up: a stick at (1, 1) gives -45
// degrees.
float PartyWalker::StickAngle(float h, float v) { return engine::Mathf::Atan2(-h, v) * 57.29578f; }

void PartyWalker::FixedUpdate() {
  if (IsSMove) {
    if (!IsAIPlayer) {
      float h = engine::TouchJoystick::GetAxis(HorizontalAxys);
      float v = engine::TouchJoystick::GetAxis(VertivcalAxys);
      float dt = engine::Time::deltaTime();
      transform()->SetPosition(transform()->position() + engine::Vector3(h, v, 0) * MoveSpeed * dt);
    } else {
      BotStep();
    }
  }
  // Recorded even while the gate is closed; Update restores it for an idle human, so turns made
  // since this step do not last.
  LastRotation = transform()->rotation();
}

void PartyWalker::Update() {
  if (IsAIPlayer) return;
  float h = engine::TouchJoystick::GetAxis(HorizontalAxys);
  float v = engine::TouchJoystick::GetAxis(VertivcalAxys);
  if ((h == 0 && v == 0) || !IsSMove) {
    transform()->SetRotation(LastRotation);
    StepTimer = 0;
    PlayAnimation("PlayerStopAnimation");
    return;
  }
  float dt = engine::Time::deltaTime();
  Steps(dt);
  PlayAnimation(MoveAnimation);
  engine::Quaternion target = engine::Quaternion::Euler(0, 0, StickAngle(h, v));
  // Covers a share dt x 10 of the remaining turn, about a sixth at 60 frames per second, so the
  // turn slows as it nears the stick's angle.
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), target, dt * 10));
}

void PartyWalker::Steps(float dt) {
  StepTimer += dt;
  if (StepTimer < 0.25f) return;
  // Starting again from 0 drops any excess time, so sounds are at least 0.25 s apart rather than
  // exactly that.
  StepTimer = 0;
  auto* source = GetComponent<engine::AudioSource>();
  const auto& clip = engine::Random::RangeI(1, 3) == 2 ? Step2 : Step1;
  if (source && clip) source->PlayOneShot(clip);
}

void PartyWalker::PlayAnimation(const std::string& name) {
  if (auto* anim = GetComponent<engine::Animation>(); anim && !anim->IsPlaying(name)) anim->Play(name);
}

void PartyWalker::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Player") || collision.contacts.empty()) return;
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  engine::Vector3 own = transform()->position();
  engine::Vector2 d = collision.contacts[0].point - engine::Vector2(own.x, own.y);
  // Pushes this body away from the first contact point: a contact directly to the right gives a
  // leftward force of size force, however far the point is.
  body->AddForce(-d.normalized() * force);
}

void PartyWalker::BotStep() { SeekStep(); }

void PartyWalker::SeekStep() {
  // The sensor's value replaces Puck even when it is empty, so a bot stops once its sensor reports
  // no target. Without a sensor, a Puck set elsewhere stays in use.
  if (CheckTarget) Puck = CheckTarget->Puck;
  if (!Puck) {
    PlayAnimation("PlayerStopAnimation");
    return;
  }
  SeekTo(Puck->transform()->position());
}

void PartyWalker::SeekTo(const engine::Vector3& target) {
  float u1 = engine::Random::RangeF(SeekLow, SeekHigh);
  float u2 = engine::Random::RangeF(SeekLow, SeekHigh);
  // With SeekLow and SeekHigh both 1, this is simply MoveSpeed; a wider range makes the pace vary
  // from step to step.
  float r = engine::Random::RangeF(MoveSpeed * u1, MoveSpeed * u2);
  engine::Vector3 own = transform()->position();
  float angle = engine::Mathf::Atan2(target.y - own.y, target.x - own.x) * 57.29578f;
  transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
  float dt = engine::Time::fixedDeltaTime();
  engine::Vector2 next =
      engine::Vector2::MoveTowards(engine::Vector2(own.x, own.y), engine::Vector2(target.x, target.y), r * dt);
  // With a body the step goes through physics; otherwise the transform moves directly and keeps
  // its own z.
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->MovePosition(next);
    body->MoveRotation(angle);
  } else {
    transform()->SetPosition(engine::Vector3(next.x, next.y, own.z));
  }
  Steps(dt);
  PlayAnimation(MoveAnimation);
}
