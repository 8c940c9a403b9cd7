/*
 * Runs the shared brain at a limited rate and turns its result into orders for a navigation agent.
 * PositionTarget becomes the destination, an attack halts the agent, and a later tick without one
 * sets it walking again.
 */
#include "survival/world/AICharacterControllerNav.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "survival/manage/Bastio.h"
#include "survival/world/AIManager.h"
#include "survival/world/CharacterSystem.h"

void AICharacterControllerNav::Start() {
  AIBrain::Start();
  if (!navAgent) navAgent = GetComponent<engine::NavMeshAgent>();
  // Varied priorities, 0 to 99, help crowding agents give way to each other.
  if (engine::NavMeshAgent* agent = navAgent.get()) agent->avoidancePriority = engine::Random::RangeI(0, 100);
}

void AICharacterControllerNav::Update() {
  IdleSound();
  CharacterSystem* c = character.get();
  if (c) c->isServerControl = true;
  if (!CanThink()) {
    // A dead body walks no further.
    if (engine::NavMeshAgent* agent = navAgent.get(); agent && c && !c->IsAlive && isServer()) agent->Stop();
    return;
  }
  const float now = engine::Time::time();
  // The rate is in thoughts per second: 5 means one every 0.2 seconds. Zero or less stops thinking
  // and avoids a division by zero.
  if (AIUpdateRate <= 0 || now - timeTmp < 1 / AIUpdateRate) return;
  timeTmp = now;
  if (AIManager* ai = Bastio::aiManager.get()) c->isSeeAround = ai->IsPlayerAround(transform()->position(), SyncDistance);

  // With DistanceAttack 2 this is 1.9, used both as Chase's attack range and as the agent's
  // stopping distance.
  const float reach = DistanceAttack - 0.1f;
  if (!ObjectTarget) ChooseTarget(true, false);
  bool attacked = false;
  if (!ObjectTarget) {
    Wander();
  } else {
    const float r = (ObjectTarget->transform()->position() - transform()->position()).magnitude();
    attacked = Chase(r, reach, false);
  }
  engine::NavMeshAgent* agent = navAgent.get();
  if (!agent) return;
  if (attacked) {
    agent->Stop();
    agent->ResetPath();
  } else if (agent->isStopped()) {
    // An agent stopped for an attack walks on once its target is out of reach again.
    agent->Resume();
  }
  agent->stoppingDistance = reach;
  agent->SetDestination(PositionTarget);
  agent->speed = c->GetCurrentMoveSpeed();
}
