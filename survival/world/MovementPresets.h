#pragma once
// The per-state movement records: the character's body states (speeds, camera pitch limits,
// upper-body bend) and the motor's capsule shapes, both chosen by the movement index.
#include "engine/core/Vector3.h"

struct BodyStatePreset {
  float MoveSpeed = 0.7f;     // walking speed
  float MoveSpeedMax = 1.5f;  // sprinting speed
  float FPSCameraMinY = -90;  // pitch limits of the first-person camera
  float FPSCameraMaxY = 90;
  float UpperChestOffset = -90;  // bend of the upper body
};

struct MotorPreset {
  engine::Vector3 Center = engine::Vector3(0, 0.9f, 0);
  float Height = 1.8f;
  float Redius = 0.3f;
  engine::Vector3 FPSCamOffset = engine::Vector3(0, 1.5f, 0);  // where the first-person rig sits
};
