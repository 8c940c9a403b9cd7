#pragma once
// The engine, gears, steering, motor and brake torques of a four-wheeled car, run on the server;
// the steering angle and the engine sound's pitch reach the clients, whose copy of the car is
// moved by the vehicle's position synchronisation.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Vector2.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

enum class MortorType { Rear = 0, Front = 1, FourWheel = 2 };

class CarControl : public engine::NetworkBehaviour {
  ENGINE_MESSAGES(CarControl, engine::NetworkBehaviour, {"ApplyFuel", &CarControl::ApplyFuel})

 public:
  CarControl() = default;
  CarControl(const CarControl&) = default;

  MortorType Type = MortorType::Rear;
  engine::Ref<engine::WheelCollider> Wheel_FL, Wheel_FR, Wheel_RL, Wheel_RR;
  std::vector<float> GearRatio;
  int32_t CurrentGear = 0;
  float EngineTorque = 600;
  float MaxEngineRPM = 3000;
  float MinEngineRPM = 1000;
  float SteerAngle = 10;  // degrees
  engine::Ref<engine::Transform> COM;
  float Speed = 0;  // km/h
  float maxSpeed = 150;
  engine::Ref<engine::AudioSource> skidAudio;
  float EngineRPM = 0;
  float motorInput = 0;
  bool IsEngineStarted = false;
  engine::Vector2 inputAxis;
  bool inputBrake = false;
  engine::SyncVar<float> steerAngleTemp{this, 0.0f};
  engine::SyncVar<float> audiopitch{this, 1.0f};
  float latestMotorInput = 0;
  // The tank: fuel cans fill it; driving does not use it up.
  float FuelMax = 100;
  engine::SyncVar<float> Fuel{this, 100.0f};

  // Brake torque of the rear pair while braking or parked.
  static constexpr float HandBrakeTorque = 1000;

  void Controller(const engine::Vector2& input, bool brake) {
    inputAxis = input;
    inputBrake = brake;
  }
  void StartEngine(bool start) { IsEngineStarted = start; }
  // A fuel can's offer, taken on the server up to what the tank still holds; a full tank takes
  // none, and an offer that is not a positive amount is refused.
  void ApplyFuel(float amount);
  // The ratio of the current gear, or 0 when the gear has no usable ratio.
  float CurrentRatio() const;
  // The gear after shifting at this engine and front-left wheel rpm: up to the lowest gear that
  // keeps the engine under maxRpm, down to the highest that keeps it over minRpm, else `gear`.
  static int32_t ShiftGear(const std::vector<float>& ratios, int32_t gear, float engineRpm, float wheelRpm,
                           float minRpm, float maxRpm);

  void Start() override;
  void Update() override;

 private:
  void ServerStep();
};
