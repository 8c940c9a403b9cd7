/*
 * Drive only stores the input; FrameStep passes it to the CarControl on the server, while the
 * engine state follows hasDriver on every machine.
 */
#include "survival/world/Car.h"

#include "survival/world/CarControl.h"

void Car::Drive(const engine::Vector2& input, bool brake) {
  inputTemp = input;
  brakeTemp = brake;
  incontrol = input.x != 0 || input.y != 0 || brake;
}

void Car::StartStep() {
  car = GetComponent<CarControl>();
  Vehicle::StartStep();
}

void Car::FrameStep() {
  if (CarControl* control = car.get()) {
    if (isServer() && incontrol) control->Controller(inputTemp, brakeTemp);
    control->StartEngine(hasDriver);
  }
  Vehicle::FrameStep();
}
