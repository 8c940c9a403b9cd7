#pragma once
// A race car driven by a person with the two axes of the seat's touch joystick: the stick
// pushes the car and turns it towards the stick; a released stick keeps the heading.
#include <string>

#include "engine/ui/Text.h"
#include "party/tank_race_sport/race/RaceCarBody.h"

class RaceCar : public RaceCarBody {
 public:
  engine::Ref<engine::Text> LapsText;
  std::string HorizontalAxys, VertivcalAxys;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 protected:
  void ShowLaps() override;
  engine::Vector2 BoostImpulse() const override;
};
