#pragma once
#include <string>

#include "content/survival/ChangeTrace.h"
#include "engine/scene/Component.h"

namespace content {

// Traces the survival HUD's screens for scripted runs, a "screen" line whenever one of them
// changes: the open pages, the item being dragged, the amount in the trade prompt while it is
// open, the second grid's items text while it shows an inventory, and the score board's rows
// (team headers, then "name kills deaths"). Nothing is traced without a trace.
class ScreensProbe : public engine::Behaviour {
 public:
  void LateUpdate() override;

 private:
  ChangeTrace trace_;
};

}  // namespace content
