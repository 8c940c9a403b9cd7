#pragma once
// A timed group of hazards (the bomb game creates one per wave and arms it at once). Every
// hazard of the group schedules the group's warning and explosion sounds and its end, so a
// group of n hazards sounds n times at once, louder; the group goes MyLifeTime + 0.5 s after
// StartPlay. A MyLifeTime of 0 or less arms the group as 0 does: the hazards blow up at once
// and the group goes 0.5 s later. A group without hazards schedules nothing.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/HazardAnimationScript.h"

class HazardGroupScript : public engine::Behaviour {
  ENGINE_MESSAGES(HazardGroupScript, engine::Behaviour, {"StartPlay", &HazardGroupScript::StartPlay},
                  {"PlaySound", &HazardGroupScript::PlaySound},
                  {"PlayExplosionSound", &HazardGroupScript::PlayExplosionSound})

 public:
  std::vector<engine::Ref<engine::GameObject>> Hazard;
  engine::Ref<::HazardAnimationScript> HazardAnimationScript;  // the hazard last armed
  float MyLifeTime = 0;
  float HazardGroupLife = 3.6f;
  engine::Ref<engine::AudioSource> Source;
  std::shared_ptr<engine::AudioClip> WarningSound, ExplosionSound;
  float SoundTime = 0;

  void Start() override;
  void StartPlay();
  void PlaySound();
  void PlayExplosionSound();
};
