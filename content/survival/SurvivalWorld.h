#pragma once
// The survival worlds' own pieces beside the shared scene set-up: the map kinds of the
// spawners, the player's HUD on the persistent "GameManager", the score table and kill feed, and
// the spectator camera.
#include "content/kit/MapBuilder.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

namespace content {

// The templates of the kill feed's line and of the supply crate the sandbox tops up.
void DefineSurvivalWorldTemplates(engine::Runtime& runtime);
// The map kinds "enemyspawner", "objectsspawner" and "objectspawn"; their templates are named in
// a "templates" (or "template") attribute, several split by spaces.
void AddSurvivalWorldKinds(kit::MapBuilder& builder);
// The HUD canvases (bars, information text, pages, kill feed) under the "GameManager" object.
void BuildPlayerHUD(engine::GameObject* gameManager);
// The body of a player's character: the part that shots and blows hit.
void BuildPlayerBody(engine::GameObject* character);
// A world's score table and score manager on its per-game network object, and its spectator
// camera.
void BuildSurvivalWorldParts(engine::GameObject* networkObject);

}  // namespace content
