#pragma once
// A delayed call, a timed routine or a delayed destroy waiting in the runtime's schedule.
#include <string>

#include "engine/scene/Runtime.h"

namespace engine {

struct Runtime::Scheduled {
  enum class Kind { Invoke, Routine, DestroyLater } kind;
  uint64_t seq = 0;
  Ref<Behaviour> owner;
  Ref<Object> target;  // DestroyLater
  std::string name;
  double due = 0;      // scaled time (Invoke, DestroyLater, Seconds) or real time (Realtime)
  int dueFrame = 0;    // NextFrame
  float period = -1;   // repeating invokes
  Routine::Handle handle;
  bool dead = false;
  bool running = false;
};

}  // namespace engine
