#pragma once
// The game's build list: every scene by name, in build-index order, with its builder.
#include "engine/scene/Runtime.h"

namespace content {

// Registers every scene of the game on the runtime; "Splash" is build index 0.
void RegisterScenes(engine::Runtime& runtime);

// Registers with the host bridges the rewards that each game grants inside itself.
void RegisterHostRewards();

// The scene a run starts in.
inline constexpr const char* kEntryScene = "Splash";

}  // namespace content
