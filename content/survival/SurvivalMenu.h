#pragma once
// The survival menu scene's pages: welcome, the character list and creation, the world entry,
// the level lists and the online pages, with the templates of a character badge and a preset
// button.
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

namespace content {

void DefineSurvivalMenuTemplates(engine::Runtime& runtime);
void BuildSurvivalMenuPages();
// The gold and alive-time texts a playing character switches on, kept with the game manager.
void BuildSurvivalGoldTexts(engine::GameObject* gameManager);

}  // namespace content
