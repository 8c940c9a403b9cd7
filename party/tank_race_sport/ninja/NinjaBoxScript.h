#pragma once
// A rocket box of the ninja game. Its own timer does nothing: the box lifetime component
// takes an untouched box away.
#include "engine/scene/GameObjectCore.h"
#include "party/tank_race_sport/ninja/NinjaGameController.h"

class NinjaBoxScript : public engine::Behaviour {
  ENGINE_MESSAGES(NinjaBoxScript, engine::Behaviour, {"DestroyObject", &NinjaBoxScript::DestroyObject})

 public:
  float LifeTime = 0;
  engine::Ref<NinjaGameController> Controller;

  void Start() override;
  void DestroyObject() {}
};
