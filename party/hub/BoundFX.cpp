/*
 * Plays one randomly drawn clip per collision, or nothing without clips or an audio source.
 */
#include "party/hub/BoundFX.h"

#include "engine/core/Random.h"

void BoundFX::OnCollisionEnter(const engine::Collision&) {
  if (Sounds.empty() || !Audiosource) return;
  const auto& clip = Sounds[static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(Sounds.size())))];
  if (clip) Audiosource->PlayOneShot(clip);
}
