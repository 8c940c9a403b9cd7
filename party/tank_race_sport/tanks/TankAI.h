#pragma once
// The bot tank: the tank body pressed and released by two timers and three rays cast on every
// physics step (left, right and ahead), which make it drive into open space, stop before
// walls and stand to fire at an enemy seen at its side.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "party/tank_race_sport/tanks/TankBody.h"

class TankAI : public TankBody {
  ENGINE_MESSAGES(TankAI, TankBody, {"PlayerButton", &TankAI::PlayerButton}, {"ButtonUp", &TankAI::ButtonUp})

 public:
  bool IsNiidUI = true;
  std::string PlayerTag, MyTag;
  float AImoveTime = 0;
  float WaitTime = 0;
  bool IsButtonUp = false;
  bool CanMove = false;
  float SensorLenght = 0.5f;
  engine::Vector3 frontSensorPos;  // ray origin: x along the facing, y to the left
  bool IsStand = false;
  float StandWaitTimer = 4;
  int layerMask = 0;

  void PlayerButton();
  void ButtonUp();
  // The three rays.
  void Sensors();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override { Sensors(); }
  void Update() override;

 private:
  void Release();
};
