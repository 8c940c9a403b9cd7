#pragma once
// Takes a paint-game or ninja-game box off the field when nobody took it within its lifetime,
// with a star effect where it stood, and frees its spawn point.
#include "engine/scene/GameObjectCore.h"

class BoxLifeTime : public engine::Behaviour {
  ENGINE_MESSAGES(BoxLifeTime, engine::Behaviour, {"DestroyObject", &BoxLifeTime::DestroyObject})

 public:
  float LifeTime = 0;
  engine::Ref<engine::GameObject> StarObject;
  bool isColorGame = true;
  bool isRocketBox = false;
  bool IsNinja = false;  // the ninja game's controller is told by name, "BoxGone"

  void Start() override { Invoke("DestroyObject", LifeTime); }
  void DestroyObject();
};
