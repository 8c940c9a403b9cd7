#pragma once
// Traces how an arena day ended, once, when its battle scene is left: won, lost (the player
// fell and the day was given up or retried) or quit from the pause panel, with the day, the
// kills and cash, and the day the save file now holds. A day still running when the program
// stops has no outcome. Nothing is traced without a trace.
#include <string>

#include "engine/scene/Component.h"

namespace content {

class ArenaOutcomeProbe : public engine::Behaviour {
 public:
  void Update() override;
  void OnApplicationQuit() override { quitting_ = true; }
  void OnDestroy() override;

 private:
  bool seen_ = false;
  bool quitting_ = false;
  int day_ = 0;
  int state_ = 0;
  int killed_ = 0;
  int cash_ = 0;
};

}  // namespace content
