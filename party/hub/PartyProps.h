#pragma once
// Small props of the party scenes: a spinning saw, a collision sound player and two
// destroyers (after a time, or whatever enters a 3D trigger).
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

class SawScript : public engine::Behaviour {
 public:
  float RotationSpeed = 0;  // degrees per second about the own z axis
  void Update() override;
};

class BoundFX : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> Audiosource;
  std::vector<std::shared_ptr<engine::AudioClip>> Sounds;
  void Start() override { Audiosource = GetComponent<engine::AudioSource>(); }
  void OnCollisionEnter(const engine::Collision& collision) override;
};

class DestroyByTime : public engine::Behaviour {
 public:
  float LifeTime = 0;
  void Start() override;
};

class DestroyObjectOnTrigger : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
