#pragma once
// The host rewards that reach into the arena: the revive and the video purchases and upgrades.
namespace Dunmarsh {

// Registers them with the arena's host bridge (Service); calling it again changes nothing.
void RegisterArenaRewards();

// Saves the arena progress after cash was granted outside a battle (see the .cpp).
void SaveGrantedCash();

}  // namespace Dunmarsh
