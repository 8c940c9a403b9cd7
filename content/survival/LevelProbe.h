#pragma once
#include <string>

#include "content/survival/ChangeTrace.h"
#include "engine/scene/Component.h"

namespace content {

// Traces the level modes for scripted runs, on the HUD's object, whenever one of these changes:
// the chosen mode, the level shown, its goal, the kills, the whole seconds left, the win page,
// the highest unlocked levels of both modes, what the death panel offers and the revives used.
// Nothing is traced without a trace.
class LevelProbe : public engine::Behaviour {
 public:
  void Update() override;

 private:
  ChangeTrace trace_;
};

}  // namespace content
