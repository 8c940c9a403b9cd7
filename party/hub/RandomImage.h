#pragma once
// Shows one of its two images, at random, on its first frame.
#include <array>

#include "engine/scene/GameObjectCore.h"

class RandomImage : public engine::Behaviour {
 public:
  std::array<engine::Ref<engine::GameObject>, 2> Image;
  void Start() override;
};
