#pragma once
// A delayed call, a timed routine or a delayed destroy waiting in the runtime's schedule.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine::detail {

struct Scheduled {
  enum class Kind { Invoke, Routine, DestroyLater } kind = Kind::Invoke;
  // Where the entry waits: nowhere while it runs or once it is dead.
  enum class Queue : uint8_t { None, Scaled, Real, NextFrame, EndOfFrame, FixedStep, Polled };

  uint64_t seq = 0;      // creation order; the routine's id
  Ref<Behaviour> owner;  // Invoke, Routine
  Ref<Object> target;    // DestroyLater
  std::string name;
  double due = 0;        // scaled time (Invoke, DestroyLater, Seconds) or real time (Realtime)
  int64_t dueFrame = 0;  // NextFrame
  float period = -1;     // repeating invokes
  Routine::Handle handle;
  bool dead = false;
  bool running = false;
  bool retired = false;

  Queue queue = Queue::None;
  size_t place = 0;  // index in its queue

  // The owner's entries, in creation order, linked through the owner.
  Behaviour* listedWith = nullptr;
  Scheduled* prevOfOwner = nullptr;
  Scheduled* nextOfOwner = nullptr;
};

}  // namespace engine::detail
