/*
 * Drives a player's car from the two stick axes. FixedUpdate pushes it where the stick points,
 * whichever way it faces, and records LastRotation. Update turns the car after the stick and hands
 * on to the shared body code.
 */
#include "party/tank_race_sport/race/RaceCar.h"

#include "engine/core/Clock.h"
#include "engine/input/TouchJoystick.h"
#include "party/hub/PartyWalker.h"

void RaceCar::Start() {
  RaceCarBody::Start();
  if (LapsText) LapsText->text = "0/3";
}

void RaceCar::FixedUpdate() {
  if (IsSMove && rb) {
    float h = engine::TouchJoystick::GetAxis(HorizontalAxys);
    float v = engine::TouchJoystick::GetAxis(VertivcalAxys);
    if (MoveSpeed <= 3) rb->AddForce(engine::Vector2(h, v) * speed);
  }
  MeasureSpeed();
  LastRotation = transform()->rotation();
}

void RaceCar::Update() {
  float h = engine::TouchJoystick::GetAxis(HorizontalAxys);
  float v = engine::TouchJoystick::GetAxis(VertivcalAxys);
  if ((h == 0 && v == 0) || !IsSMove) {
    // Puts back the heading of the last physics step, so a released stick or a closed gate undoes
    // any turn made since.
    transform()->SetRotation(LastRotation);
    EngineLoud(false);
    if (Anim && Anim->IsPlaying("RaceCarAnimation")) Anim->Stop("RaceCarAnimation");
  } else {
    PlayDrive();
    EngineLoud(true);
    engine::Quaternion target = engine::Quaternion::Euler(0, 0, PartyWalker::StickAngle(h, v));
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), target, engine::Time::deltaTime() * 5));
  }
  RaceCarBody::Update();
}

void RaceCar::ShowLaps() {
  if (LapsText) LapsText->text = std::to_string(Laps) + "/3";
}

// An axis reading of (1, 0) gives (0.5, 0), and a centred stick gives no boost.
engine::Vector2 RaceCar::BoostImpulse() const {
  return engine::Vector2(engine::TouchJoystick::GetAxis(HorizontalAxys), engine::TouchJoystick::GetAxis(VertivcalAxys)) *
         0.5f;
}
