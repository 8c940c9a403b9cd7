#pragma once
// A team header of the score board.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class GUITeamBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> TeamName;
};
