/*
 * Start launches a coroutine that waits and then switches emission off.
 */
#include "arena/core/OneShotParticleScript.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObjectCore.h"

void OneShotParticleScript::Start() { StartCoroutine(StopEmitting()); }

engine::Routine OneShotParticleScript::StopEmitting() {
  auto* emitter = GetComponent<engine::ParticleSystem>();
  if (!emitter) co_return;
  co_await engine::WaitForSeconds(emitter->startLifetime.constantMin / 2);
  // Looked up again because the component may have been removed during the wait.
  if (auto* e = GetComponent<engine::ParticleSystem>()) e->enableEmission = false;
}
