#include "party/hub/HazardGroupScript.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

void HazardGroupScript::Start() { Source = GetComponent<engine::AudioSource>(); }

void HazardGroupScript::StartPlay() {
  // A late wave's life runs out below zero: it then blows up at once, and the group still goes
  // half a second after, so that it never takes its hazards with it before they explode.
  const float life = std::max(MyLifeTime, 0.0f);
  for (auto& hazard : Hazard) {
    if (!hazard) continue;
    HazardAnimationScript = hazard->GetComponent<::HazardAnimationScript>();
    if (HazardAnimationScript) {
      HazardAnimationScript->LifeTime = life;
      HazardAnimationScript->StartHazard();
    }
    SoundTime = MyLifeTime - 1;
    Invoke("PlaySound", std::max(SoundTime, 0.0f));
    Invoke("PlayExplosionSound", life);
    HazardGroupLife = life + 0.5f;
    engine::Destroy(gameObject(), HazardGroupLife);
  }
}

void HazardGroupScript::PlaySound() {
  // The group may be armed before its first frame.
  if (!Source) Source = GetComponent<engine::AudioSource>();
  if (!Source) return;
  Source->volume = 0.02f;
  if (WarningSound) Source->PlayOneShot(WarningSound);
}

void HazardGroupScript::PlayExplosionSound() {
  if (!Source) Source = GetComponent<engine::AudioSource>();
  if (!Source) return;
  Source->volume = 0.17f;
  if (ExplosionSound) Source->PlayOneShot(ExplosionSound);
}
