#pragma once
// Traces the tutorial for scripted runs: every change of its current step, with the text the
// canvas dialog shows then. Nothing is traced when the run has no trace.
#include "engine/scene/Component.h"

namespace content {

class TutorialProbe : public engine::Behaviour {
 public:
  void LateUpdate() override;

 private:
  int lastStep = -1;
};

}  // namespace content
