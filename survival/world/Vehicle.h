#pragma once
// A damageable networked vehicle with seats. Which character sits on which seat travels to every
// machine as one synchronised text (each seat's passenger network id followed by ","); every
// frame each machine puts the seated characters on their seats, and the server moves the
// vehicle's synchronised place that the clients ease towards.
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "survival/world/DamageManager.h"

class CharacterDriver;
class CharacterSystem;
class Seat;

class Vehicle : public DamageManager {
  ENGINE_MESSAGES(Vehicle, DamageManager, {"Pickup", &Vehicle::Pickup}, {"GetInfo", &Vehicle::GetInfo})

 public:
  Vehicle() = default;
  Vehicle(const Vehicle&) = default;

  // How far from the vehicle a character may ask for a seat.
  static constexpr float SeatReach = 6;

  std::vector<engine::Ref<Seat>> Seats;  // filled from the seats in the children when empty
  std::string VehicleName;
  engine::SyncVar<std::string> VehicleID{this, std::string()};
  bool incontrol = false;  // driving input arrived
  engine::SyncVar<std::string> SeatsData{this, std::string(), &Vehicle::OnSeatDataChanged};
  engine::SyncVar<engine::Vector3> positionSync{this, engine::Vector3()};
  engine::SyncVar<engine::Quaternion> rotationSync{this, engine::Quaternion::identity()};
  bool hasDriver = false;

  // The interaction: offers this vehicle to the character ("PickupCarCallback").
  void Pickup(CharacterSystem* character);
  void GetInTheVehicle(CharacterDriver* driver, int seatID);
  void GetOutTheVehicle(CharacterDriver* driver);
  int FindOpenSeatID() const;
  // The driving entry on the server; the concrete vehicle fills it.
  virtual void Drive(const engine::Vector2& /*input*/, bool /*brake*/) {}
  void GetInfo();
  void OnDestroyed() override;
  // The seats hook: applies the text when it has a part for every seat.
  void OnSeatDataChanged(std::string seatsdata);
  // The seats text built from the seats.
  std::string BuildSeatsData() const;

  void Awake() override { CollectSeats(); }
  void OnStartClient() override;

 protected:
  // The seats in the children, when none were given (a template's children come after its root).
  void CollectSeats();
  void StartStep() override;
  void FrameStep() override;
  void UpdatePassengerOnSeats();
  void UpdateDriver();
};
