#pragma once
// A line of the kill feed.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class GUIKillBadge : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> KillText;
  float timeTemp = 0;  // when it was pushed
};
