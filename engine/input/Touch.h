#pragma once
// One finger on the screen as game code reads it. Positions are screen pixels from the
// lower-left corner.
#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the previous frame
  float deltaTime = 0;    // seconds since this finger's previous record
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
