#pragma once
// A world started directly (trio --scene zombieland) hosts its own solo game with the chosen
// character (the first saved one; a fresh install gets one). In a game started from the menu
// the network already runs and it does nothing.
#include "engine/scene/Component.h"

namespace content {

class SurvivalStart : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace content
