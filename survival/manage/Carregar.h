#pragma once
// A prize reveal bar: full in five seconds, then it gives way to the prize.
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Image.h"

class Carregar : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Fill;
  engine::Ref<engine::GameObject> Goldpremioobj;
  void Update() override;
};
