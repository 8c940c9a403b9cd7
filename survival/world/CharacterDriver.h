#pragma once
// The character's side of driving: asks the server for a seat in a vehicle it interacted with,
// forwards the driving input of the first-person controls, and leaves.
#include "engine/core/Vector2.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/Object.h"

class CharacterSystem;
class Seat;
class Vehicle;

class CharacterDriver : public engine::NetworkBehaviour {
  ENGINE_MESSAGES(CharacterDriver, engine::NetworkBehaviour,
                  {"PickupCarCallback", &CharacterDriver::PickupCarCallback})
  ENGINE_NETWORK_CALLS(CharacterDriver, engine::NetworkBehaviour,
                       engine::NetCommand("CmdDrive", &CharacterDriver::CmdDrive),
                       engine::NetCommand("CmdOutVehicle", &CharacterDriver::CmdOutVehicle),
                       engine::NetClientRpc("RpcOutVehicle", &CharacterDriver::RpcOutVehicle),
                       engine::NetCommand("CmdRequstToGetCar", &CharacterDriver::CmdRequstToGetCar),
                       engine::NetClientRpc("RpcCarCallback", &CharacterDriver::RpcCarCallback))

 public:
  CharacterDriver() = default;
  CharacterDriver(const CharacterDriver&) = default;

  engine::Ref<Seat> DrivingSeat;
  engine::Ref<CharacterSystem> character;
  engine::Ref<Vehicle> CurrentVehicle;

  void Drive(const engine::Vector2& input, bool brake);
  void OutVehicle();
  void PickupCarCallback(Vehicle* car);
  // Leaves the vehicle on this machine: detached, capsule back on, no seat.
  void NoVehicle();

  // Input that is no finite number is refused; the rest is held to the wheel's range.
  void CmdDrive(engine::NetworkConnection* from, engine::Vector2 input, bool brake);
  void CmdOutVehicle();
  void RpcOutVehicle();
  void CmdRequstToGetCar(engine::NetworkConnection* from, engine::NetworkInstanceId carid);
  void RpcCarCallback(engine::NetworkInstanceId carid, engine::NetworkInstanceId driverid, int seatid);

  void Awake() override;
};
