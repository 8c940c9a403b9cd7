#pragma once
// A trigger the first-person player climbs: the forward input lifts the character.
#include "engine/scene/Component.h"

class Ladder : public engine::Behaviour {
 public:
  void OnTriggerStay(engine::Collider& other) override;
};
