#pragma once
// The survival worlds' AI characters and world objects: the templates of the zombie enemy and
// the wolf, and the map kinds that place them, the scene's AI manager, doors and treasure boxes.
#include "content/kit/MapBuilder.h"
#include "engine/scene/Runtime.h"

namespace content {

void DefineSurvivalCharacterTemplates(engine::Runtime& runtime);
// Adds the kinds "aimanager", "zombie", "wolf", "door" and "treasurebox" to a survival map's
// builder.
void AddSurvivalCharacterKinds(kit::MapBuilder& builder);

}  // namespace content
