#pragma once
// Holds the random set-up's case sequence; does nothing.
#include "engine/scene/GameObjectCore.h"
#include "party/hub/CaseScript.h"

class ScrollScript : public engine::Behaviour {
 public:
  engine::Ref<CaseScript> CS;
};
