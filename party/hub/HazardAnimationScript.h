#pragma once
// One hazard of a group: warns, loops, and LifeTime plus up to 0.2 s after it is armed leaves
// its explosion in its place and removes itself.
#include "engine/animation/Animation.h"
#include "engine/scene/GameObjectCore.h"

class HazardAnimationScript : public engine::Behaviour {
  ENGINE_MESSAGES(HazardAnimationScript, engine::Behaviour, {"PlayLoop", &HazardAnimationScript::PlayLoop},
                  {"StartExplosion", &HazardAnimationScript::StartExplosion})

 public:
  engine::Ref<engine::Animation> Anim;
  float LifeTime = 0;
  engine::Ref<engine::GameObject> ExplosionPrefab;

  void Awake() override { Anim = GetComponent<engine::Animation>(); }
  void StartHazard();
  void PlayLoop();
  void StartExplosion();
};
