#pragma once
// The drivable car: a vehicle whose driver's input becomes the car control's input on the
// server; the engine runs while somebody drives.
#include <vector>

#include "engine/core/Vector2.h"
#include "survival/world/Vehicle.h"

class CarControl;

class Car : public Vehicle {
 public:
  Car() = default;
  Car(const Car&) = default;

  std::vector<engine::Ref<engine::GameObject>> Cars;  // authored alongside; no rule reads it
  engine::Ref<CarControl> car;
  engine::Vector2 inputTemp;
  bool brakeTemp = false;

  void Drive(const engine::Vector2& input, bool brake) override;

 protected:
  void StartStep() override;
  void FrameStep() override;
};
