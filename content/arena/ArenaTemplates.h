#pragma once
// The arena's templates that the resource registry "ResourceConfig" holds: avatars, enemy bodies
// and their elites, dead bodies and heads, hit and death effects, shots and blasts, weapon
// models and pick-ups, each under the name "Arena/<Name>".
#include "engine/scene/Runtime.h"

class ResourceConfigScript;

namespace content {

// Defines every arena template on the runtime (built on first use).
void DefineArenaTemplates(engine::Runtime& runtime);
// Points every template field of the registry at its template.
void FillRegistry(engine::Runtime& runtime, ResourceConfigScript& registry);

}  // namespace content
