/*
 * Adds up the distance moved and plays a clip when it reaches Delay: at 5 units a second and a
 * Delay of 3, that is every 0.6 seconds.
 */
#include "survival/world/CharacterFootStep.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/CharacterSystem.h"

void CharacterFootStep::Start() {
  if (!audios) audios = GetComponent<engine::AudioSource>();
  if (!character) character = GetComponent<CharacterSystem>();
}

void CharacterFootStep::Update() {
  CharacterSystem* c = character.get();
  if (!c) return;
  CharacterMotor* motor = c->Motor.get();
  // A character without a motor counts as grounded. One in the air keeps its full distance, so the
  // step sounds on landing.
  const bool grounded = !motor || motor->grounded;
  if (c->isActiveAndEnabled() && c->IsAlive && grounded && delay >= Delay) {
    if (audios && !FoodSteps.empty())
      audios->PlayOneShot(FoodSteps[engine::Random::RangeI(0, static_cast<int>(FoodSteps.size()))]);
    delay = 0;
  }
  if (delay < Delay) delay += c->MoveVelocity.magnitude() * engine::Time::deltaTime();
}
