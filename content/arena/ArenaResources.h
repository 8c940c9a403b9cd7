#pragma once
// The arena's built-in resources: the template "ResourceConfig" that the front screens copy
// when a scene has no registry yet, and the templates it holds.
#include "engine/scene/Runtime.h"

namespace content {

inline constexpr const char* kResourceConfigTemplate = "ResourceConfig";
// The text asset of the configuration and spawn plan (resources/arena/config.xml).
inline constexpr const char* kArenaConfigText = "arena/config";

// Defines the template "ResourceConfig": an object of that name carrying the registry with the
// configuration text and every arena template.
void DefineArenaResources(engine::Runtime& runtime);

// The registry of the running game: a copy of the template named "ResourceConfig" and kept
// across scene loads, made only when no object of that name exists. Call while authoring.
void EnsureResourceConfig();

}  // namespace content
