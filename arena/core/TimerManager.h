#pragma once
// A shared table of 100 numbered timers (slots of TimerName): every enemy of a kind shares the
// kind's shout slot, so one shout delays the others.
#include <array>
#include <optional>

#include "arena/core/Timer.h"

class TimerManager {
 public:
  static constexpr int kSlots = 100;
  static TimerManager* GetInstance();

  // Puts a new timer in the slot, with Timer::SetTimer's rule. Slots outside 0..99 are ignored.
  void SetTimer(int slot, float interval, bool doAtStart);
  // Whether strictly more than the slot's interval has passed since it was done; false for a
  // slot never set.
  bool Ready(int slot) const;
  void Do(int slot);

 private:
  TimerManager() = default;
  std::array<std::optional<TimerInfo>, kSlots> timerInfos;
};
