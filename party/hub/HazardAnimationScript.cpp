/*
 * Runs one hazard from warning to explosion through two delayed calls that StartHazard schedules
 * by name.
 */
#include "party/hub/HazardAnimationScript.h"

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

void HazardAnimationScript::StartHazard() {
  if (Anim) Anim->Play("HazardAnimation");
  Invoke("PlayLoop", 0.4f);
  // LifeTime must be set before StartHazard, because the delay is fixed here.
  Invoke("StartExplosion", LifeTime + engine::Random::RangeF(0, 0.2f));
}

void HazardAnimationScript::PlayLoop() {
  if (Anim) Anim->Play("HazardLoopAnimation");
}

void HazardAnimationScript::StartExplosion() {
  if (ExplosionPrefab)
    engine::GameObject::Instantiate(ExplosionPrefab.get(), transform()->position(), transform()->rotation());
  engine::Destroy(gameObject());
}
