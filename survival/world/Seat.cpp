/*
 * Empties a seat in two ways: CleanSeat puts its occupants out, while CheckSeat only clears the
 * marks of a seat with no children. Neither touches PassengerID.
 */
#include "survival/world/Seat.h"

#include "engine/scene/GameObject.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/Vehicle.h"

void Seat::Start() {
  if (!VehicleRoot) VehicleRoot = transform()->root()->gameObject()->GetComponent<Vehicle>();
}

void Seat::CleanSeat() {
  for (CharacterDriver* driver : gameObject()->GetComponentsInChildren<CharacterDriver>(true)) {
    driver->transform()->SetParent(nullptr);
    driver->DrivingSeat = nullptr;
  }
  // The passenger may no longer be a child here, so it is told separately and then forgotten.
  if (CharacterDriver* p = passenger.get()) {
    p->NoVehicle();
    passenger = nullptr;
  }
}

void Seat::CheckSeat() {
  if (transform()->childCount() == 0) {
    Active = false;
    passenger = nullptr;
  }
}
