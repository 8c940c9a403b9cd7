#pragma once
#include <string>

#include "content/survival/ChangeTrace.h"
#include "engine/scene/Component.h"

namespace content {

// Traces the level modes for scripted runs, on the HUD's object, whenever one of these changes:
// the chosen mode, the level shown, its goal, the kills, the whole seconds left, the win page,
// the highest unlocked levels of both modes, what the death panel offers and the revives used.
// Nothing is traced without a trace. A level's end is traced once as its outcome: won when the
// win page opens, lost when the world is left from the death panel, quit when it is left
// while playing.
class LevelProbe : public engine::Behaviour {
 public:
  void Update() override;

 private:
  void Outcome(const char* result);

  ChangeTrace trace_;
  std::string world_;   // the world scene being played, empty outside one
  bool ended_ = false;  // this level's outcome went out
  bool dead_ = false;   // the death panel was open last frame
  int mode_ = 0, level_ = 0, kills_ = 0;
};

}  // namespace content
