/*
 * Plays the tank's button for the bot. WaitTime counts down the spinning phase and AImoveTime the
 * driving phase; Update presses when the first runs out and releases when the second does.
 * Sensors, run on each physics step, cuts these timers short or renews them, and Update acts on
 * the result in its next frame. IsStand marks a bot that turns on the spot to bring a target in
 * front of it.
 */
#include "party/tank_race_sport/tanks/TankAI.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"

void TankAI::Awake() {
  TankBody::Awake();
  PlayerTag = IsCaptureFlag ? MyTag : "Player";
}

void TankAI::Start() {
  layerMask = engine::Physics2D::AllLayersBut("Effector");
  CanMove = true;
  WaitTime = engine::Random::RangeF(1.7f, 3.5f);
  TankBody::Start();
}

void TankAI::OnEnable() {
  TankBody::OnEnable();
  // IsReset is set at the end of TankBody::Start, so only a later activation begins with standing.
  if (IsReset) {
    AImoveTime = 0;
    IsStand = true;
  }
}

void TankAI::PlayerButton() {
  if (!IsSMove || !CanMove) return;
  IsShoot = true;
  IsRotation = false;
  ReverseSpin();
  // Refuses further presses until ButtonUp, so the repeated calls from Sensors fire and reverse
  // the spin once per press.
  CanMove = false;
}

void TankAI::ButtonUp() {
  IsRotation = true;
  MoveTimer = 0;
  WaitTime = IsStand ? 4 : engine::Random::RangeF(0.3f, 5.5f);
  CanMove = true;
}

void TankAI::Release() {
  ButtonUp();
  IsButtonUp = true;
}

void TankAI::Update() {
  float dt = engine::Time::deltaTime();
  if (IsStand) {
    StandWaitTimer -= dt;
    if (StandWaitTimer <= 0) {
      IsStand = false;
      StandWaitTimer = 4;
    }
  }
  if (IsNiidUI) ShellStep(dt);
  if (IsSMove) {
    MoveTimer += dt;
    if (WaitTime > 0) {
      WaitTime -= dt;
      IsButtonUp = true;
    } else if (IsButtonUp) {
      PlayerButton();
      AImoveTime = engine::Random::RangeF(1, 3);
      IsButtonUp = false;
    }
    if (AImoveTime > 0)
      AImoveTime -= dt;
    else if (!IsButtonUp)
      Release();
  }
  MoveStep(dt, AImoveTime > 0);
  // MoveTimer restarts at each release, so a press 0.3 s after one fires about 0.2 s later.
  if (IsShoot && MoveTimer >= 0.5f) {
    Shoot(dt, false);
    MoveTimer = 0;
  }
  BonusStep(dt);
}

void TankAI::Sensors() {
  engine::Transform* t = transform();
  engine::Vector3 facing = t->right();
  engine::Vector3 left = t->up();
  engine::Vector3 o3 = t->position() + facing * frontSensorPos.x + left * frontSensorPos.y;
  engine::Vector2 origin(o3.x, o3.y);
  auto cast = [&](const engine::Vector3& dir) {
    return engine::Physics2D::Raycast(origin, engine::Vector2(dir.x, dir.y) * SensorLenght, engine::Mathf::Infinity,
                                      layerMask);
  };
  auto isTarget = [this](const engine::RaycastHit2D& hit) {
    return hit && hit.collider->gameObject()->CompareTag(PlayerTag);
  };
  for (const engine::Vector3& side : {left, -left}) {
    engine::RaycastHit2D hit = cast(side);
    // With AImoveTime at zero, Update releases the button and ButtonUp, seeing IsStand, sets a
    // wait of 4 s, during which the tank spins toward the target.
    if (isTarget(hit) && !IsStand) {
      AImoveTime = 0;
      IsStand = true;
    }
  }
  engine::RaycastHit2D front = cast(facing);
  float d = front ? (front.point - origin).magnitude() : 0;
  // The spin has brought the target ahead: press at once to fire, then drive on briefly.
  if (isTarget(front) && IsStand) {
    WaitTime = 0;
    PlayerButton();
    AImoveTime = engine::Random::RangeF(0.2f, 1.5f);
    IsButtonUp = false;
    IsStand = false;
    return;
  }
  if (front && d <= 1 && !IsStand) {
    AImoveTime = 0;
    return;
  }
  // Open space, or a hit between 4.8 and 8.5 away, starts a drive: 6 does, 3 or 10 changes
  // nothing. While this holds, each step renews AImoveTime even if CanMove refuses the press.
  if (front && !(d > 4.8f && d < 8.5f)) return;
  if (!IsStand) {
    WaitTime = 0;
    PlayerButton();
    AImoveTime = engine::Random::RangeF(0.5f, 2);
    IsButtonUp = false;
  }
}
