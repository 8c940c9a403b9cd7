#pragma once
// Fills its image from empty to full in waitTime seconds, then stays full.
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Image.h"

class FillImage : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> cooldown;
  float waitTime = 9;
  bool coolingDown = false;
  void Update() override;
};
