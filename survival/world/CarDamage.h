#pragma once
// Crash damage: what runs into the car's trigger takes damage that grows with the car's speed.
#include <cstdint>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Car;
struct DamagePackage;

class CarDamage : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> ClashSound;
  uint8_t ClashDamage = 0;
  engine::Ref<Car> Root;
  float VelocityThreshold = 3;

  // The package of a crash at this velocity (metres a second), from the car's first seat.
  DamagePackage Crash(const engine::Vector3& velocity) const;

  void OnTriggerEnter(engine::Collider& other) override;
};
