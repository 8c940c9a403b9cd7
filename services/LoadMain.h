#pragma once
// The entry splash: asks the host for the UI type, then opens the arena start menu of that
// type 3 seconds later.
#include "engine/scene/Component.h"

class LoadMain : public engine::Behaviour {
  ENGINE_MESSAGES(LoadMain, engine::Behaviour, {"Load", &LoadMain::Load})

 public:
  static constexpr float kDelay = 3.0f;

  void Start() override;
  // "StartMenuUI" for UI type 1 (the default until the host answers), else "StartMenuUI1".
  void Load();
};
