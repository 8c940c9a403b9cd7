/*
 * Turns a trigger contact into a DamagePackage and sends it to the root object of whatever was
 * touched. Crash builds the package from the car's velocity, so direction and strength both come
 * from the car and not from the other object's motion.
 */
#include "survival/world/CarDamage.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/Car.h"
#include "survival/world/DamagePackage.h"
#include "survival/world/Seat.h"

DamagePackage CarDamage::Crash(const engine::Vector3& velocity) const {
  DamagePackage pack;
  pack.Position = transform()->position();
  pack.Direction = velocity * 2;
  pack.Normal = velocity.normalized();
  // A crash harder than one byte holds hits with the most it can carry.
  const float damage = static_cast<float>(ClashDamage) * velocity.magnitude();
  // Clamped before the cast: ClashDamage 10 gives 200 at 20 m/s, and 300 at 30 m/s is held to 255.
  pack.Damage = static_cast<uint8_t>(std::clamp(damage, 0.0f, 255.0f));
  const Car* car = Root.get();
  // The first seat's passenger is credited with the hit; without such a seat the ID is -1.
  pack.ID = car && !car->Seats.empty() && car->Seats[0] ? car->Seats[0]->PassengerID : -1;
  pack.Team = 3;
  pack.DamageType = 0;
  return pack;
}

void CarDamage::OnTriggerEnter(engine::Collider& other) {
  Car* car = Root.get();
  if (!car) return;
  auto* body = car->GetComponent<engine::Rigidbody>();
  if (!body) return;
  engine::GameObject* target = other.transform()->root()->gameObject();
  // The car's own body and its passengers are no crash.
  if (target == car->gameObject()) return;
  const engine::Vector3 velocity = body->velocity();
  auto* sound = car->GetComponent<engine::AudioSource>();
  // The threshold silences gentle contacts only; the damage message below is sent at any speed.
  if (sound && ClashSound && velocity.magnitude() > VelocityThreshold) sound->PlayOneShot(ClashSound);
  target->SendMessage("DirectDamage", Crash(velocity), engine::SendMessageOptions::DontRequireReceiver);
}
