/*
 * Update grows the ghost and turns a human's one toward the stick; FixedUpdate moves it, a human's
 * by position and a bot's by force on the body. BotStep picks the heading in layers: the
 * survivor's predicted position, then a detour round scenery, then a random breakout that
 * overrides both. CurrentSpeed links the steps, since BotStep judges by the speed measured at the
 * end of the step before. Touching a survivor runs Infect.
 */
#include "party/arena_games/ghost/GhostAiPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "party/arena_games/ghost/GhostGameController.h"

void GhostAiPlayer::Awake() {
  // A scene ghost keeps whatever CheckTarget it was given; others take the sensor on their own
  // object.
  if (!IsSceneGhost) CheckTarget = GetComponent<GameObjectSens>();
  transform()->SetLocalScale(engine::Vector3(0, 0, 0));
}

void GhostAiPlayer::Start() {
  if (auto* source = GetComponent<engine::AudioSource>(); source && GhostLaugh) source->PlayOneShot(GhostLaugh);
  AiSpeed = engine::Random::RangeF(1.8f, 2.5f);
  Speed = engine::Random::RangeF(1.8f, 2.5f);
  MoveSpeed = Speed;
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->drag = engine::Random::RangeF(0.7f, 1.0f);
}

void GhostAiPlayer::Update() {
  float dt = engine::Time::deltaTime();
  engine::Vector3 scale = transform()->localScale();
  // Each frame closes the share dt of the remaining gap, so growth is quick at first and then
  // slows: at dt 0.02 a scale of 0 goes to 0.007.
  if (scale != NormalScale) transform()->SetLocalScale(scale + (NormalScale - scale) * dt);
  if (IsAIPlayer) return;
  float h = engine::TouchJoystick::GetAxis(HorizontalAxys);
  float v = engine::TouchJoystick::GetAxis(VertivcalAxys);
  if ((h == 0 && v == 0) || !IsSMove) {
    transform()->SetRotation(LastRotation);
    return;
  }
  engine::Quaternion target = engine::Quaternion::Euler(0, 0, StickAngle(h, v));
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), target, dt * 10));
}

void GhostAiPlayer::FixedUpdate() {
  // The human step of every walker, at the ghost's own speed.
  MoveSpeed = Speed;
  if (IsSMove) {
    if (IsAIPlayer) {
      BotStep();
    } else {
      float h = engine::TouchJoystick::GetAxis(HorizontalAxys);
      float v = engine::TouchJoystick::GetAxis(VertivcalAxys);
      transform()->SetPosition(transform()->position() + engine::Vector3(h, v, 0) * Speed * engine::Time::deltaTime());
    }
  }
  if (auto* body = GetComponent<engine::Rigidbody2D>()) CurrentSpeed = body->velocity().magnitude();
  LastRotation = transform()->rotation();
}

void GhostAiPlayer::BotStep() {
  if (CheckTarget) Puck = CheckTarget->Puck;
  if (!Puck) return;  // drifts on
  targetPosition = Puck->transform()->position();
  engine::Vector3 own = transform()->position();
  if (LeadTime > 0)
    if (auto* fleeing = Puck->GetComponent<engine::Rigidbody2D>()) {
      // Head for where the survivor is going, or a faster runner keeps out of reach for ever.
      float distance = engine::Vector2(targetPosition.x - own.x, targetPosition.y - own.y).magnitude();
      // The lead grows with distance up to LeadTime: with LeadTime 1, a survivor 1.5 units off is
      // led by 0.5 s, one 6 units off by 1 s.
      float ahead = std::min(distance / 3.0f, LeadTime);
      engine::Vector2 v = fleeing->velocity();
      targetPosition += engine::Vector3(v.x, v.y, 0) * ahead;
    }
  float angle = engine::Mathf::Atan2(targetPosition.y - own.y, targetPosition.x - own.x) * 57.29578f;
  if (ObstacleLayers != 0) {
    float distance = engine::Vector2(targetPosition.x - own.x, targetPosition.y - own.y).magnitude();
    angle = SteerAround(angle, distance);
    // Pressed against scenery by another ghost, no ray finds a way: after a second at a
    // standstill it breaks out in a random direction for a moment.
    float step = engine::Time::fixedDeltaTime();
    // A running breakout holds its heading over any detour, and no standstill time is counted
    // meanwhile.
    if (escapeLeft_ > 0) {
      escapeLeft_ -= step;
      angle = escapeHeading_;
    } else if (CurrentSpeed < 0.3f) {
      stuckFor_ += step;
      if (stuckFor_ >= 1.0f) {
        stuckFor_ = 0;
        escapeLeft_ = 0.8f;
        escapeHeading_ = engine::Random::RangeF(0, 360);
        angle = escapeHeading_;
      }
    } else {
      stuckFor_ = 0;
    }
  }
  float dt = engine::Time::fixedDeltaTime();
  transform()->SetRotation(
      engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::Euler(0, 0, angle), dt * 7));
  if (CurrentSpeed <= 3)
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
      engine::Vector3 right = transform()->right();
      // The push goes the way the ghost faces, not along the wanted heading, so it swings round in
      // a curve.
      body->AddForce(engine::Vector2(right.x, right.y) * AiSpeed);
    }
}

bool GhostAiPlayer::WayClear(float degrees, float length) const {
  float rad = degrees * engine::Mathf::Deg2Rad;
  engine::Vector2 dir(engine::Mathf::Cos(rad), engine::Mathf::Sin(rad));
  // The heading turned by 90 degrees and scaled to half the width: heading (1, 0) and 0.3 give (0,
  // 0.3).
  engine::Vector2 side(-dir.y * AvoidHalfWidth, dir.x * AvoidHalfWidth);
  engine::Vector3 p = transform()->position();
  engine::Vector2 own(p.x, p.y);
  for (const engine::Vector2& origin : {own, own + side, own - side})
    if (engine::Physics2D::Raycast(origin, dir, length, ObstacleLayers)) return false;
  return true;
}

float GhostAiPlayer::SteerAround(float wanted, float distance) {
  // Only what lies before the survivor is in the way; a survivor against a wall stays in reach.
  float ahead = std::min(distance - AvoidHalfWidth, AvoidDistance);
  // At 0.1 or less there is no room for a useful ray: at distance 0.35 and half width 0.3 only
  // 0.05 is left, and the ghost goes straight.
  if (ahead <= 0.1f || WayClear(wanted, ahead)) {
    detourSide_ = 0;
    return wanted;
  }
  if (detourSide_ == 0) {
    // Go round on the side the ghost already leans to.
    float facing = transform()->rotation().eulerAngles().z;
    // Positive means the ghost faces counterclockwise of the wanted heading: wanted 90 and facing
    // 120 give +1, and the tries run 110, 130 and on to 250 before the other side.
    detourSide_ = engine::Mathf::DeltaAngle(wanted, facing) >= 0 ? 1 : -1;
  }
  // Keep to the side taken until the way is clear again; turning back and forth wedges.
  for (int side : {detourSide_, -detourSide_})
    for (float turn = 20; turn <= 160; turn += 20)
      if (WayClear(wanted + side * turn, AvoidDistance)) {
        // The other side may have been the one that was clear; later steps then try it first.
        detourSide_ = side;
        return wanted + side * turn;
      }
  return wanted + 180;  // boxed in: back out
}

void GhostAiPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  // The destroying check keeps a survivor touched by two ghosts in one step from being infected
  // twice.
  if (other && other->CompareTag("Player") && !other->IsDestroying()) Infect(*other);
}

void GhostAiPlayer::Infect(engine::GameObject& survivor) {
  engine::Vector3 at = survivor.transform()->position();
  engine::Quaternion rotation = survivor.transform()->rotation();
  if (DeathPrefab) engine::GameObject::Instantiate(DeathPrefab.get(), at, rotation);
  int seat = PartyRules::SeatOfName(survivor.name);
  // A name without a seat still gets the death figure and is destroyed, but it is not reported to
  // the match and leaves no ghost.
  if (seat >= 0) {
    engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
    if (auto* game = camera ? camera->GetComponent<PartyGameController>() : nullptr) game->AddName(survivor.name);
    const auto& prefab = GhostGameController::IsBotSeat(seat) ? AiGhostPrefabs[static_cast<size_t>(seat)]
                                                              : GhostPrefabs[static_cast<size_t>(seat)];
    if (prefab) engine::GameObject::Instantiate(prefab.get(), at, rotation);
  }
  engine::Destroy(&survivor);
}
