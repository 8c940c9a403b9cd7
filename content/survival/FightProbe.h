#pragma once
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace content {

// Traces every AI character once a second for scripted runs: its place, hit points, whether it
// lives and whom it is after; and every door, open or not, once a second and whenever it changes.
// Nothing is traced without a trace.
class FightProbe : public engine::Behaviour {
 public:
  float interval = 1;
  void Update() override;

 private:
  float lastTime = 0;
  std::map<std::string, bool> doorsOpen;
};

}  // namespace content
