#pragma once
// The arena's in-battle HUD on the scene object "SceneGUI".
#include "engine/scene/Component.h"

class GameUIScript : public engine::Behaviour {
 public:
  // The volume the start menu and the arena hub give the looping menu music.
  static inline float soundSize = 1;
};
