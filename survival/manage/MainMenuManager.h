#pragma once
// The survival main menu ("mainmenu") and its level-mode statics.
#include "survival/manage/Bastio.h"
#include "survival/manage/PanelsManager.h"

class MainMenuManager : public PanelsManager {
 public:
  // Revives left in the running game.
  static inline int reSpawn = 0;
  // The game type the start passes to GameManager::StartGame.
  BastioGameType StartType = BastioGameType::Single;
};
