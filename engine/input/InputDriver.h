#pragma once
// The frame loop's input feed: at the start of each frame it starts Input's frame and applies
// the input script's commands due by the real (unscaled) time of the run, so a script still
// reaches a game whose time is stopped (a pause or revive panel).
#include <utility>

#include "engine/input/InputScript.h"
#include "engine/scene/Runtime.h"

namespace engine {

class InputDriver : public Subsystem {
 public:
  void SetScript(InputScript script) { script_ = std::move(script); }
  InputScript& script() { return script_; }
  void BeginFrame() override;

 private:
  InputScript script_;
};

}  // namespace engine
