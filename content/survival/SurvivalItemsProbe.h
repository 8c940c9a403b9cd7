#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace content {

// Traces the local character's items once a second for scripted runs ("items": the items text,
// the equipment text, the item in the hands, the storage box's and the cooking station's texts,
// whether a craft runs). Nothing is traced without a trace.
//
// Until the inventory and crafting screens exist, it also gives their actions to a few keys on
// the local player: F takes the nearest item or opens the nearest storage box within reach,
// 1 to 9 choose that slot of the inventory and equip it, K crafts the first recipe the inventory
// holds the ingredients of, U uses the item in the hands, G drops all of the chosen slot and
// T moves all of it into the open storage box. The trace also lists what lies within 3 units,
// and every action is followed by a line of its own naming its key.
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
  bool released_ = true;
  int chosen_ = -1;  // the slot chosen by its number key
};

}  // namespace content
