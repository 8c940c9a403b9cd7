#pragma once
// The arena's looks: the player's figure on its suit, a figure per zombie kind, shots, pickups,
// weapons, crates and the map's floors and walls by their layers.
namespace content {

void AddArenaLooks();

}  // namespace content
