#pragma once
// The immediate-mode in-game menu: Escape opens and closes it; it offers resume and leave.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/gui/GUISkin.h"
#include "engine/scene/Component.h"

class GameMenu : public engine::Behaviour {
 public:
  engine::GUISkin* skin = nullptr;
  std::shared_ptr<engine::Texture> BG;
  bool Toggle = false;  // the menu is shown

  void Update() override;
  void OnGUI() override;
};
