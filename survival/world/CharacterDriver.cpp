/*
 * Carries a character into, through and out of a vehicle. The plain methods only send commands;
 * the server checks each request, acts on its own copy, and for entering and leaving sends an RPC
 * that repeats the change on the clients. Driving input has no RPC: it goes from CmdDrive straight
 * to the vehicle on the server.
 */
#include "survival/world/CharacterDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkServer.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/Seat.h"
#include "survival/world/Vehicle.h"

namespace {
float Vector3Distance(const Vehicle* car, const CharacterDriver* driver) {
  return engine::Vector3::Distance(car->transform()->position(), driver->transform()->position());
}
}  // namespace

void CharacterDriver::Awake() { character = GetComponent<CharacterSystem>(); }

void CharacterDriver::Drive(const engine::Vector2& input, bool brake) { engine::CmdSend(this, "CmdDrive", input, brake); }

void CharacterDriver::OutVehicle() { engine::CmdSend(this, "CmdOutVehicle"); }

void CharacterDriver::PickupCarCallback(Vehicle* car) {
  if (!car) return;
  // The car travels as its network id, since a pointer means nothing on another machine.
  engine::CmdSend(this, "CmdRequstToGetCar", car->netId());
}

void CharacterDriver::NoVehicle() {
  // Detaching makes the character its own root again, so the root lookup in CmdOutVehicle no
  // longer leads to the vehicle.
  transform()->SetParent(nullptr);
  if (auto* capsule = GetComponent<engine::CharacterController>()) capsule->SetEnabled(true);
  if (auto* motor = GetComponent<CharacterMotor>()) {
    motor->Reset();
    motor->SetEnabled(true);
  }
  CurrentVehicle = nullptr;
  DrivingSeat = nullptr;
}

void CharacterDriver::CmdDrive(engine::NetworkConnection* from, engine::Vector2 input, bool brake) {
  // This must come before the clamp, which would let NaN through because every comparison with it
  // is false.
  if (!std::isfinite(input.x) || !std::isfinite(input.y)) {
    if (CharacterSystem* c = character.get()) c->RefuseCommand(from, "CmdDrive", "no finite input");
    return;
  }
  // Each axis is held separately, so an input of (5, -0.5) becomes (1, -0.5).
  input = engine::Vector2(std::clamp(input.x, -1.0f, 1.0f), std::clamp(input.y, -1.0f, 1.0f));
  Seat* seat = DrivingSeat.get();
  // Only the character in a driver's seat steers; input from a passenger or someone on foot is
  // dropped without a warning.
  if (!seat || !seat->IsDriver) return;
  Vehicle* vehicle = seat->VehicleRoot.get();
  // A seat with no VehicleRoot set falls back to the vehicle at the root of its hierarchy.
  if (!vehicle) vehicle = seat->transform()->root()->gameObject()->GetComponent<Vehicle>();
  if (vehicle) vehicle->Drive(input, brake);
}

void CharacterDriver::CmdOutVehicle() {
  // The vehicle is found through the hierarchy, which works only while the character is parented
  // beneath it; otherwise the request does nothing.
  Vehicle* vehicle = transform()->root()->gameObject()->GetComponent<Vehicle>();
  if (!vehicle) return;
  vehicle->GetOutTheVehicle(this);
  engine::RpcSend(this, "RpcOutVehicle");
}

void CharacterDriver::RpcOutVehicle() { NoVehicle(); }

void CharacterDriver::CmdRequstToGetCar(engine::NetworkConnection* from, engine::NetworkInstanceId carid) {
  engine::GameObject* go = engine::NetworkServer::FindLocalObject(carid);
  Vehicle* car = go ? go->GetComponent<Vehicle>() : nullptr;
  if (!car) return;
  // Only a character standing by the car, and not seated already, may ask for a seat.
  if (CurrentVehicle) return;
  CharacterSystem* c = character.get();
  // The character's own reach test is preferred; without a CharacterSystem the plain distance to
  // the car's origin decides, with the same limit.
  if (!(c ? c->WithinReach(car->transform()->position(), Vehicle::SeatReach)
          : Vector3Distance(car, this) <= Vehicle::SeatReach)) {
    if (c)
      c->RefuseCommand(from, "CmdRequstToGetCar", "the car is out of reach");
    else
      engine::Debug::LogWarning("CmdRequstToGetCar refused: the car is out of reach");
    return;
  }
  // The server picks the seat and sends its number along, so the clients do not search for
  // themselves and end up with a different one.
  const int seat = car->FindOpenSeatID();
  car->GetInTheVehicle(this, seat);
  engine::RpcSend(this, "RpcCarCallback", carid, netId(), seat);
}

void CharacterDriver::RpcCarCallback(engine::NetworkInstanceId carid, engine::NetworkInstanceId driverid, int seatid) {
  engine::Debug::Log("Found a car netID(" + std::to_string(carid.Value) + ") callback : Find open seat = " +
                     std::to_string(seatid));
  const engine::NetObjectLookup* lookup = Lookup();
  if (!lookup) return;
  engine::GameObject* carObject = lookup->FindLocalObject(carid);
  engine::GameObject* driverObject = lookup->FindLocalObject(driverid);
  Vehicle* car = carObject ? carObject->GetComponent<Vehicle>() : nullptr;
  CharacterDriver* driver = driverObject ? driverObject->GetComponent<CharacterDriver>() : nullptr;
  // Both objects must exist on this machine; if either lookup fails, the seating is skipped here.
  if (car && driver) car->GetInTheVehicle(driver, seatid);
}
