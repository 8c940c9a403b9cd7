#pragma once
// Bound in a battle scene to hide the power-buff text "Power_txt" again.
#include "engine/scene/Component.h"

class ClosePowerTxt : public engine::Behaviour {
  ENGINE_MESSAGES(ClosePowerTxt, engine::Behaviour, {"ClosePower", &ClosePowerTxt::ClosePower})

 public:
  void ClosePower();
};
