#pragma once
#include <string>

#include "content/survival/ChangeTrace.h"
#include "engine/scene/Component.h"

namespace content {

// Traces the touch controls for scripted runs whenever they change: automatic fire, the
// use-item mode, the weapon buttons shown, and the gold owned. Nothing without a trace.
class TouchProbe : public engine::Behaviour {
 public:
  void Update() override;

 private:
  ChangeTrace trace_;
};

}  // namespace content
