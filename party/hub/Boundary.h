#pragma once
// The rectangle a bot may move in. A holder object's four children give, in child order, the
// y of Up, the y of Down, the x of Left and the x of Right.
#include "engine/scene/Transform.h"

struct Boundary {
  float Up = 0;
  float Down = 0;
  float Left = 0;
  float Right = 0;

  Boundary() = default;
  Boundary(float up, float down, float left, float right) : Up(up), Down(down), Left(left), Right(right) {}

  // From a holder with at least four children; an empty rectangle otherwise.
  static Boundary FromHolder(const engine::Transform* holder) {
    if (!holder || holder->childCount() < 4) return {};
    return {holder->GetChild(0)->position().y, holder->GetChild(1)->position().y, holder->GetChild(2)->position().x,
            holder->GetChild(3)->position().x};
  }
};
