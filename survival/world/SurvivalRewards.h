#pragma once
// The host rewards that reach into the survival characters: video 10 respawns the dead playing
// character and spends the game's revive, video 11 restores its health, and the provider's
// revive of RewardedVideo.

// Registers them with the survival host bridge (Service_Zombie) and RewardedVideo; calling it
// again changes nothing.
void RegisterSurvivalRewards();
