#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace content {

// Traces the local character's items once a second for scripted runs ("items": the items text,
// the equipment text, the item in the hands, the storage box's and the cooking station's texts,
// whether a craft runs), and a line after every press of the interaction key F, which the
// character's own controls act on. The trace also lists what lies within 3 units. Nothing is
// traced, nor looked at, without a trace.
class SurvivalItemsProbe : public engine::Behaviour {
 public:
  float interval = 1;
  void LateUpdate() override;

 private:
  // The key whose action ran this frame, or empty.
  std::string Keys();
  // An "items" line; after names the key it follows, empty for the line of every second.
  void Emit(const std::string& after);
  float lastTime = 0;
};

}  // namespace content
