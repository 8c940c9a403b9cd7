/*
 * Runs the shared brain every frame and passes the resulting PositionTarget to the character to
 * walk to. A ray 1 unit ahead decides on jumps, spaced by a random wait.
 */
#include "survival/world/AICharacterController.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/CharacterSystem.h"

void AICharacterController::Start() {
  AIBrain::Start();
  jumpTemp = engine::Time::time();
}

void AICharacterController::Update() {
  IdleSound();
  if (!CanThink()) return;
  CharacterSystem* c = character.get();
  c->isServerControl = true;
  // The weapon's distance replaces any DistanceAttack set in the scene.
  DistanceAttack = c->PrimaryWeaponDistance;
  // Measured to the goal left by the previous frame, before the choice and chase below can change
  // it.
  const float r = (PositionTarget - transform()->position()).magnitude();
  if (!ObjectTarget) ChooseTarget(false, true);
  if (!ObjectTarget)
    Wander();
  else
    Chase(r, DistanceAttack, true);

  if (CharacterMotor* motor = c->Motor.get()) {
    const float now = engine::Time::time();
    if (engine::Physics::Raycast(transform()->position(), transform()->forward(), 1.0f)) {
      if (now - jumpTemp > jumpTime) {
        motor->inputJump = true;
        // The upper end is excluded: a JumpRate of 20 draws 0 to 19, a wait of 0 to 1.9 seconds.
        jumpTime = static_cast<float>(engine::Random::RangeI(0, static_cast<int>(JumpRate))) * 0.1f;
        jumpTemp = now;
      } else {
        motor->inputJump = false;
      }
    }
  }
  c->MoveToPosition(PositionTarget);
}
