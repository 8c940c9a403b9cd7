#pragma once
// A coin taken by the player's pick-up trigger turns into gold: one or two, times the alive time
// of the last game in this scene in hundreds of seconds (at least one hundred).
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObjectCore.h"

class CoinPickup {
 public:
  // The gold of one coin: r is the draw in [1, 2], aliveTime the stored alive time (any float:
  // NaN counts as 0, a huge one as the largest int).
  static int Amount(float r, float aliveTime);
  // The key of the last game's alive time in the active scene.
  static std::string AliveTimeKey();
  // Destroys the coin, adds its gold ("Gold" stops at the int maximum), plays the coin sound and the display's gain animation;
  // returns the gold added.
  static int Take(engine::GameObject* coin, engine::AudioSource* source = nullptr);
};
