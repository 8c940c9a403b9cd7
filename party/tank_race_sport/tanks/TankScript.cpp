/*
 * Turns button messages into flags that Update acts on in order: refill, move, fire with recoil,
 * then advance the bonus.
 */
#include "party/tank_race_sport/tanks/TankScript.h"

#include "engine/core/Clock.h"

void TankScript::PlayerButton() {
  if (!IsSMove) return;
  // Without a shell or the laser a press fires nothing but still reverses the spin.
  if ((IsBonus && RandomBonus == 2) || BulletCount > 0) IsShoot = true;
  ReverseSpin();
}

void TankScript::PressButton() {
  if (IsSMove) IsRotation = false;
}

void TankScript::ButtonUp() {
  IsRotation = true;
  MoveTimer = 0;
}

void TankScript::Update() {
  float dt = engine::Time::deltaTime();
  ShellStep(dt);
  if (IsSMove) MoveTimer += dt;
  MoveStep(dt, true);
  if (IsShoot) Shoot(dt, true);
  BonusStep(dt);
}
