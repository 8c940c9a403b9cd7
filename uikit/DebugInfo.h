#pragma once
// An on-screen debug hook that draws nothing; Enable is read by nothing.
#include "engine/scene/Component.h"

class DebugInfo : public engine::Behaviour {
 public:
  static inline bool Enable = true;

  DebugInfo() = default;
  void OnGUI() override {}
};
