#pragma once
// The canvas in-game menu (the HUD page "InGameMenu"): resume, restart from the menu's level
// list, or leave.
#include "engine/scene/Component.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Object.h"

class PlayerHUDCanvas;

class GameMenuCanvas : public engine::Behaviour {
  ENGINE_MESSAGES(GameMenuCanvas, engine::Behaviour, {"Resume", &GameMenuCanvas::Resume},
                  {"ReLoading", &GameMenuCanvas::ReLoading}, {"Disconnect", &GameMenuCanvas::Disconnect})

 public:
  engine::Ref<PlayerHUDCanvas> hud;

  void Resume();
  void ReLoading();
  void Disconnect();

  void OnEnable() override;

 private:
  void Hide();
};
