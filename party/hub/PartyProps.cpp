/*
 * Drives four independent props from engine callbacks: a frame-rate independent spin, a random
 * collision sound and two ways of destroying objects.
 */
#include "party/hub/PartyProps.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

void SawScript::Update() { transform()->Rotate(engine::Vector3(0, 0, RotationSpeed * engine::Time::deltaTime())); }

void BoundFX::OnCollisionEnter(const engine::Collision&) {
  if (Sounds.empty() || !Audiosource) return;
  // The upper bound is exclusive, so the draw is a valid index; the empty check above must come
  // first.
  const auto& clip = Sounds[static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(Sounds.size())))];
  if (clip) Audiosource->PlayOneShot(clip);
}

void DestroyByTime::Start() { engine::Destroy(gameObject(), LifeTime); }

void DestroyObjectOnTrigger::OnTriggerEnter(engine::Collider& other) { engine::DestroyImmediate(other.gameObject()); }
