/*
 * Slides a paddle along one axis, x or y as IsXPos says. A human's paddle keeps the direction set
 * by its last press and is clamped at the ends, while a bot's takes the ball from its sensor on
 * each physics step and moves toward it. Both wait for the IsMove gate, and a human's also for a
 * first press.
 */
#include "party/arena_games/bumper/BallPlayerscript.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"

void BallPlayerscript::Start() {
  if (!IsAIPlayer) return;
  if (CheckTarget) sensor_ = CheckTarget->GetComponent<Sense>();
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->bodyType = engine::RigidbodyType2D::Dynamic;
  playerBoundary = Boundary::FromHolder(PlayerBoundaryHolder.get());
}

// RandomSpeed is the direction toggle, 0 or 1. A press while the gate is closed still sets the
// direction, which takes effect once the gate opens.
void BallPlayerscript::PressButton() {
  if (IsAIPlayer) return;
  IsStart = true;
  // The picture is a child of the paddle: its tilt is taken from the paddle's own rotation.
  float tilt;
  if (RandomSpeed == 0) {
    RandomSpeed = 1;
    tilt = kTilt;
    curSpeed = -Speed;
  } else {
    RandomSpeed = 0;
    tilt = -kTilt;
    curSpeed = Speed;
  }
  if (CarObject) CarObject->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, tilt));
}

void BallPlayerscript::FixedUpdate() {
  if (!IsMove) return;
  float dt = engine::Time::fixedDeltaTime();
  if (!IsAIPlayer) {
    if (!IsStart) return;
    engine::Vector3 p = transform()->position() + transform()->right() * curSpeed * dt;
    if (IsXPos) p.x = std::clamp(p.x, MinPosition.x, MaxPosition.x);
    else p.y = std::clamp(p.y, MinPosition.y, MaxPosition.y);
    transform()->SetPosition(p);
    return;
  }
  if (sensor_) Puck = sensor_->Puck;
  if (!Puck) return;
  float r = engine::Random::RangeF(0.5f, 1);
  // The pace is drawn anew on each step and is at least half of Speed: with Speed 10 and r = 0.6
  // it lies between 6 and 10.
  float s = engine::Random::RangeF(Speed * r, Speed);
  engine::Vector3 ball = Puck->transform()->position();
  targetPosition = {std::clamp(ball.x, playerBoundary.Left, playerBoundary.Right),
                    std::clamp(ball.y, playerBoundary.Down, playerBoundary.Up)};
  engine::Vector3 own = transform()->position();
  // Only the sliding axis follows the ball; the other keeps the paddle's own coordinate, so it
  // stays on its line.
  engine::Vector2 goal = IsXPos ? engine::Vector2(targetPosition.x, own.y) : engine::Vector2(own.x, targetPosition.y);
  engine::Vector2 next = engine::Vector2::MoveTowards({own.x, own.y}, goal, s * dt);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->MovePosition(next);
  else transform()->SetPosition({next.x, next.y, own.z});
}
