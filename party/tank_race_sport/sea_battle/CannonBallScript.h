#pragma once
// A fired cannon ball: launched along its right, it splashes into the water once it slows
// down or its time is up; the first ship it meets sinks with it, and the ball's colour (from
// its name, the ship name of its cannon's colour) gains a point, or loses one for its own
// colour's ship.
#include "engine/scene/GameObjectCore.h"
#include "party/tank_race_sport/sea_battle/SeaBattleController.h"

class CannonBallScript : public engine::Behaviour {
 public:
  float ForcePower = 0;
  float LifeTime = 3.5f;
  float MoveSpeed = 0;
  engine::Ref<engine::GameObject> Splash, BigExplosion, ShipRuin, FloatingText;
  engine::Ref<SeaBattleController> Controller;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // The seat of a ship name ("ShipRed" 0 .. "ShipYellow" 3), or -1.
  static int SeatOfShip(const std::string& name);

 private:
  bool done_ = false;
};
