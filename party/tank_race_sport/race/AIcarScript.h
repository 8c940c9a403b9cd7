#pragma once
// A race car driven by the computer: it steers its right side at the next way point of its
// path, swerves when a ray meets another car's wheels, and after 2.5 s pressed against
// something at low speed it jumps back two way points.
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Transform.h"
#include "party/tank_race_sport/race/RaceCarBody.h"

class AIcarScript : public RaceCarBody {
 public:
  engine::Ref<engine::Transform> Path;
  std::vector<engine::Ref<engine::Transform>> nodes;
  int curnode = 0;
  float SensorLenght = 0.5f;
  engine::Vector3 frontSensorPos = engine::Vector3(0.4f, 0, 0);
  float FrontSideSensorPosition = 0.2f;
  engine::LayerMask layerMask;
  bool avoiding = false;
  bool IsRestartTimer = false;
  float Restarttimer = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

  // The two side rays; sets avoiding and returns the turn multiplier (0, 3 or 6).
  float Sensors();
  // The way point index `back` places behind `node` on a loop of `count`, wrapped.
  static int StepBack(int node, int back, int count);

 protected:
  engine::Vector2 BoostImpulse() const override;

 private:
  // Degrees about z from the car to the current way point.
  float BearingToNode() const;
};
