#pragma once
// The survival scenes: the menu "mainmenu" and the worlds "zombieland" and "sandbox", each with
// the persistent "GameManager" object (kept from the first survival scene; later copies remove
// themselves) and the managers every survival scene holds, and the character presets'
// templates.
#include <string>

#include "engine/scene/Runtime.h"

namespace content {

// Defines the survival templates: the connector of a connection and the character presets.
void DefineSurvivalTemplates(engine::Runtime& runtime);
void BuildSurvivalMenu();
// A world from its map table "survival/maps/<scene>".
void BuildSurvivalWorld(const std::string& scene);

}  // namespace content
