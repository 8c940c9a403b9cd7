#pragma once
// The win page's bookkeeping ("WInGameMenu"): each time the page shows, the kills restart, a
// won level that was not a replay unlocks the next one of its mode, and the one interstitial of
// this menu visit is asked for unless already asked.
#include "engine/scene/Component.h"

class GameResult : public engine::Behaviour {
 public:
  void OnEnable() override;
};
