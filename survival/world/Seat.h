#pragma once
// One seat of a vehicle. Which character sits here is the seat's PassengerID (the network id of
// the character's object, -1 when free); the vehicle keeps the ids of all its seats in step on
// every machine through its seats text.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class CharacterDriver;
class Vehicle;

class Seat : public engine::Behaviour {
 public:
  engine::Ref<Vehicle> VehicleRoot;  // found on the root object when empty
  std::string SeatID = "S1";
  std::string CharacterID;
  int32_t PassengerID = -1;  // -1: free
  bool IsDriver = false;     // this seat drives
  bool Active = false;
  engine::Ref<CharacterDriver> passenger;

  // Detaches every driver below the seat, then lets the passenger leave.
  void CleanSeat();
  // With no child objects left the seat counts as unused.
  void CheckSeat();

  void Start() override;
};
