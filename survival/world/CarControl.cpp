/*
 * Simulates the car on the server and mirrors its steering and engine sound elsewhere. Controller
 * and StartEngine only store what the driver wants; ServerStep turns it into gear, steering, motor
 * and brake values for the wheels, then clears the input. Clients read the synchronised values in
 * Update and leave the physics alone.
 */
#include "survival/world/CarControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/scene/GameObjectCore.h"

using engine::Vector3;
using engine::WheelCollider;

void CarControl::Start() {
  auto* body = GetComponent<engine::Rigidbody>();
  // The marker's local position is multiplied by the car's scale, so a marker at y -0.5 on a car
  // scaled by 2 gives a centre of mass at y -1.
  if (body && COM) body->SetCenterOfMass(Vector3::Scale(COM->localPosition(), transform()->localScale()));
}

void CarControl::ApplyFuel(float amount) {
  if (!isServer()) return;
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  if (!(amount > 0) || !std::isfinite(amount)) {
    engine::Debug::LogWarning("ApplyFuel refused: " + engine::FormatFloat(amount));
    return;
  }
  Fuel = std::clamp(Fuel.get() + amount, 0.0f, FuelMax);
}

float CarControl::CurrentRatio() const {
  if (CurrentGear < 0 || CurrentGear >= static_cast<int32_t>(GearRatio.size())) return 0;
  return GearRatio[CurrentGear];
}

int32_t CarControl::ShiftGear(const std::vector<float>& ratios, int32_t gear, float engineRpm, float rpm,
                              float minRpm, float maxRpm) {
  const int count = static_cast<int>(ratios.size());
  // With ratios 4, 2, 1, a wheel rpm of 1000 and a limit of 3000, the first gear would turn the
  // engine at 4000 and the second at 2000, so gear 1 is chosen. If no ratio fits, the gear stays
  // as it was.
  if (engineRpm >= maxRpm) {
    for (int i = 0; i < count; ++i)
      if (ratios[i] * rpm < maxRpm) {
        gear = i;
        break;
      }
  }
  if (engineRpm <= minRpm) {
    // Searching from the last gear finds the highest that still pulls: at wheel rpm 800 and a
    // minimum of 1000, ratio 1 gives 800 and fails, ratio 2 gives 1600 and is taken.
    for (int j = count - 1; j >= 0; --j)
      if (ratios[j] * rpm > minRpm) {
        gear = j;
        break;
      }
  }
  return gear;
}

void CarControl::Update() {
  if (!isServer()) {
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->pitch = audiopitch;
    if (Wheel_FL) Wheel_FL->steerAngle = steerAngleTemp;
    if (Wheel_FR) Wheel_FR->steerAngle = steerAngleTemp;
    // A kinematic body is not moved by forces, so the local physics does not compete with the
    // synchronised position.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    latestMotorInput = motorInput;
    return;
  }
  ServerStep();
  latestMotorInput = motorInput;
}

void CarControl::ServerStep() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (body) {
    body->isKinematic = false;
    const float velocity = body->velocity().magnitude();
    Speed = velocity * 3.6f;
    // Drag grows with speed: 20 m/s is 72 km/h and gives a drag of 0.2.
    body->drag = velocity / 100;
  }
  const float fl = Wheel_FL ? Wheel_FL->rpm() : 0;
  const float fr = Wheel_FR ? Wheel_FR->rpm() : 0;
  const float ratio = CurrentRatio();
  EngineRPM = IsEngineStarted ? (fl + fr) / 2 * ratio : 0;
  CurrentGear = ShiftGear(GearRatio, CurrentGear, EngineRPM, fl, MinEngineRPM, MaxEngineRPM);

  motorInput = inputAxis.y;
  // The pitch runs from 1 at rest to 2 at full revs; 1500 of 3000 rpm gives 1.5. The absolute
  // value covers wheels turning backwards.
  const float pitch = std::min(std::fabs(EngineRPM / MaxEngineRPM) + 1, 2.0f);
  auto* sound = GetComponent<engine::AudioSource>();
  if (sound) sound->pitch = pitch;

  const float steer = SteerAngle * inputAxis.x;
  steerAngleTemp = steer;
  if (Wheel_FL) Wheel_FL->steerAngle = steer;
  if (Wheel_FR) Wheel_FR->steerAngle = steer;

  WheelCollider* front[] = {Wheel_FL.get(), Wheel_FR.get()};
  WheelCollider* rear[] = {Wheel_RL.get(), Wheel_RR.get()};
  // Read again because ShiftGear may have changed the gear since the rpm was worked out.
  const float gearRatio = CurrentRatio();
  float torque = 0;
  // A gear without a usable ratio gives no torque rather than an infinite one.
  if (Speed <= maxSpeed && IsEngineStarted && gearRatio != 0) torque = EngineTorque / gearRatio * motorInput;
  for (WheelCollider* w : front)
    if (w) w->motorTorque = Type == MortorType::Rear ? 0 : torque;
  for (WheelCollider* w : rear)
    if (w) w->motorTorque = Type == MortorType::Front ? 0 : torque;

  for (WheelCollider* w : rear)
    if (w) w->brakeTorque = 0;
  // A car whose engine is off is held by its rear wheels, even with no brake input.
  if (inputBrake || !IsEngineStarted)
    for (WheelCollider* w : rear)
      if (w) w->brakeTorque = HandBrakeTorque;
  if (!inputBrake)
    for (WheelCollider* w : front)
      if (w) w->brakeTorque = 0;

  if (engine::AudioSource* skid = skidAudio.get()) {
    engine::WheelHit hit;
    const bool sliding = Wheel_RR && Wheel_RR->GetGroundHit(hit) && std::fabs(hit.sidewaysSlip) > 10;
    skid->SetEnabled(sliding);
  }

  // Input counts for one step only, so a driver who stops sending lets the car roll without
  // throttle or steering.
  inputAxis = engine::Vector2();
  inputBrake = false;

  audiopitch = pitch;
  steerAngleTemp = Wheel_FL ? Wheel_FL->steerAngle : steer;
}
