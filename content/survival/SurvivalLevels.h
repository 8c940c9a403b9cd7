#pragma once
// The level modes' scene content, from the table "survival/levels": in the menu the mode list
// (its own page "SelectMode"), the chosen-mode label and the level buttons of the two level
// lists; on the HUD the goal texts and tables, the in-game menu and the win page.
#include "content/kit/CanvasBuilder.h"
#include "engine/scene/GameObjectCore.h"

class MainMenuManager;
class PlayerHUDCanvas;

namespace content {

// The menu's part: fills the level lists "Level0" and "Level1" of the menu canvas (each button
// chooses its level, then starts the game), the level manager's presets, the mode page and the
// label on the page "EnterWorld".
void BuildSurvivalLevelMenu(kit::CanvasBuilder& canvas, MainMenuManager* menu);
// The HUD's part, once its pages "InGameMenu" and "WInGameMenu" exist.
void BuildSurvivalLevelHUD(kit::CanvasBuilder& play, kit::CanvasBuilder& pages, PlayerHUDCanvas* hud);

}  // namespace content
