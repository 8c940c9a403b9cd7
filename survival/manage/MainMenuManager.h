#pragma once
// The survival main menu ("mainmenu").
#include "engine/scene/Component.h"

class MainMenuManager : public engine::Behaviour {
 public:
  // Revives left in the running game.
  static inline int reSpawn = 0;
};
