#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace content {

// Traces the local character's items once a second for scripted runs ("items": the items text,
// the equipment text, the item in the hands, the storage box's and the cooking station's texts,
// whether a craft runs). Nothing is traced without a trace.
//
// It also gives the interaction key F a reach of its own: F takes the nearest item or opens the
// nearest storage box within reach, and is followed by a line of its own naming the key. The
// trace also lists what lies within 3 units.
class SurvivalItemsProbe : public engine::Behaviour {
 public:
  float interval = 1;
  void Update() override;

 private:
  // The key whose action ran this frame, or empty.
  std::string Keys();
  // An "items" line; after names the key it follows, empty for the line of every second.
  void Emit(const std::string& after);
  float lastTime = 0;
};

}  // namespace content
