#pragma once
// The survival mode's touch additions: coins and their spawners, the player's pick-up trigger,
// automatic fire on the first-person item view, the weapon button panel and the pick-up list on
// the HUD's play canvas, and the health bars over the creatures.
#include "content/kit/MapBuilder.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

namespace content {

// The coin ("Survival/Coin") and the pick-up list's entry ("Survival/ItemOnground").
void DefineSurvivalTouchTemplates(engine::Runtime& runtime);
// The map kinds "givegold" (a coin spawner) and "touchprobe" (the "touch" trace line).
void AddSurvivalTouchKinds(kit::MapBuilder& builder);
// A player's character: its pick-up trigger, and automatic fire on its "FPSItemView" (built
// after the first-person rig).
void AddSurvivalTouchToCharacter(engine::GameObject* character);
// The weapon buttons, the automatic-fire switch and "ItensScroll" on the HUD's "HUDCanvas".
void BuildSurvivalTouchHUD(engine::GameObject* gameManager);
// A health bar `height` above a creature's feet, facing the player.
void AddSurvivalEnemyBar(engine::GameObject* creature, float height);

}  // namespace content
