/*
 * Gives the fuel to the single nearest car, then destroys its own object whether or not a car was
 * found.
 */
#include "survival/world/FuelApplying.h"

#include "engine/scene/GameObject.h"
#include "survival/world/CarControl.h"

void FuelApplying::Start() {
  const engine::Vector3 at = transform()->position();
  CarControl* chosen = nullptr;
  float best = MinDistance;
  // Measured to the car's world place: a car may sit under another object.
  for (CarControl* car : engine::GameObject::FindObjectsOfType<CarControl>()) {
    const float distance = engine::Vector3::Distance(at, car->transform()->position());
    // Strictly less: with a reach of 2 a car exactly 2 away is passed over, and of two equally
    // near cars the first one found stays chosen.
    if (distance < best) {
      best = distance;
      chosen = car;
    }
  }
  if (chosen) chosen->gameObject()->SendMessage("ApplyFuel", FuelPlus, engine::SendMessageOptions::DontRequireReceiver);
  engine::Object::Destroy(gameObject());
}
