/*
 * Gives an object impact sounds, drawn at random from a list.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObjectCore.h"

class BoundFX : public engine::Behaviour {
 public:
  /* Start replaces this with the source on the same object. */
  engine::Ref<engine::AudioSource> Audiosource;
  /* May be empty or hold null entries; those stay silent. */
  std::vector<std::shared_ptr<engine::AudioClip>> Sounds;
  void Start() override { Audiosource = GetComponent<engine::AudioSource>(); }
  void OnCollisionEnter(const engine::Collision& collision) override;
};
