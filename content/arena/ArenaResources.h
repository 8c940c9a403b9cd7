#pragma once
// The arena's built-in resources: the template "ResourceConfig" that the front screens copy
// when a scene has no registry yet.
#include "engine/scene/Runtime.h"

namespace content {

inline constexpr const char* kResourceConfigTemplate = "ResourceConfig";
// The text asset of the configuration and spawn plan (resources/arena/config.xml).
inline constexpr const char* kArenaConfigText = "arena/config";

// Defines the template "ResourceConfig": an object of that name carrying the registry with
// the configuration text. Its other templates are authored with the scenes that need them.
void DefineArenaResources(engine::Runtime& runtime);

}  // namespace content
