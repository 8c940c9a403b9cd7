#pragma once
// A scene that only forwards to another.
#include <string>

#include "engine/scene/Component.h"

class NextScene : public engine::Behaviour {
 public:
  std::string SceneName = "mainmenu";
  void Start() override;
};
