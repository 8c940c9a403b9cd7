#include "party/hub/HazardGroupScript.h"

#include "engine/scene/Runtime.h"

void HazardGroupScript::Start() { Source = GetComponent<engine::AudioSource>(); }

void HazardGroupScript::StartPlay() {
  for (auto& hazard : Hazard) {
    if (!hazard) continue;
    HazardAnimationScript = hazard->GetComponent<::HazardAnimationScript>();
    if (HazardAnimationScript) {
      HazardAnimationScript->LifeTime = MyLifeTime;
      HazardAnimationScript->StartHazard();
    }
    SoundTime = MyLifeTime - 1;
    Invoke("PlaySound", SoundTime);
    Invoke("PlayExplosionSound", MyLifeTime);
    HazardGroupLife = MyLifeTime + 0.5f;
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
