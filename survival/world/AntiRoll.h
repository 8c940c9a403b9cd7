#pragma once
// An anti-roll bar across one axle: the more one wheel's suspension is compressed than the
// other's, the harder the car is pushed back level.
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Component.h"

class AntiRoll : public engine::Behaviour {
 public:
  engine::Ref<engine::WheelCollider> WheelL, WheelR;
  float antiRoll = 5000;

  // The suspension travel of a wheel: 0 fully compressed, 1 fully extended or in the air.
  static float Travel(const engine::WheelCollider& wheel);

  void FixedUpdate() override;
};
