#pragma once
// A debugging aid: logs the ends of a ray from "Begin" to "End" that a wall cuts.
#include "engine/scene/Component.h"

class RayCastScript : public engine::Behaviour {
 public:
  void Update() override;
};
