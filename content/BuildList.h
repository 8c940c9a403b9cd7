#pragma once
// The game's build list: every scene by name, in build-index order, with its builder.
#include "engine/scene/Runtime.h"

namespace content {

// Registers every scene of the game on the runtime; "Splash" is build index 0.
void RegisterScenes(engine::Runtime& runtime);

// Registers with the host bridges the rewards that each game grants inside itself.
void RegisterHostRewards();

// Forgets what the games keep for the life of a process (the arena application object, the
// sprite material cache and fonts, the atlas tables, the toolkit's pointer state), so that every
// run in one process starts as a fresh program does.
void ResetProcessState();

// The scene a run starts in.
inline constexpr const char* kEntryScene = "Splash";

}  // namespace content
