#pragma once
// The survival HUD's screens that fill its pages: the item grids with their drops and tooltips, the trade prompt, the recipe list and the score board.
#include "engine/scene/GameObjectCore.h"

namespace content {

// Fills the HUD pages made by BuildPlayerHUD under the "GameManager" object.
void BuildSurvivalScreens(engine::GameObject* gameManager);

}  // namespace content
