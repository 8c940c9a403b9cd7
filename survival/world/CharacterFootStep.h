#pragma once
// Footstep sounds by distance walked: one random clip every Delay units on the ground.
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

class CharacterSystem;

class CharacterFootStep : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> audios;
  engine::Ref<CharacterSystem> character;
  float delay = 0;  // distance walked since the last step
  std::vector<std::shared_ptr<engine::AudioClip>> FoodSteps;
  float Delay = 3;  // distance between two steps

  void Start() override;
  void Update() override;
};
