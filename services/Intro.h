#pragma once
// The party intro: opens the party menu 3.5 seconds after it starts.
#include "engine/scene/Component.h"

class Intro : public engine::Behaviour {
 public:
  static constexpr float kDelay = 3.5f;
  void Start() override;

 private:
  engine::Routine LoadMenu();
};
