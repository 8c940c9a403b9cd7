#pragma once
// Removes its object a set time after it starts.
#include "engine/scene/Component.h"

class DestroyTime : public engine::Behaviour {
 public:
  float Tempo = 1;  // seconds

  void Start() override;
};
