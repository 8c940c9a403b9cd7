#pragma once
// An interval timer owned by a screen or a battle object, on game time.
#include <memory>
#include <string>

struct TimerInfo {
  float lastDoTime = 0;  // game time the timer was last done
  float interval = 0;    // seconds
};

class Timer {
 public:
  Timer() : info(std::make_unique<TimerInfo>()) {}

  // Starts the timer; ready at once when `doAtStart`, else after a full interval from now.
  void SetTimer(float interval, bool doAtStart);
  // False until SetTimer; then whether strictly more than the interval has passed since Do.
  bool Ready() const;
  // Marks the timer done now.
  void Do();

  const std::string& Name() const { return name; }
  void SetName(std::string n) { name = std::move(n); }

 private:
  std::unique_ptr<TimerInfo> info;
  bool start = false;
  std::string name;
};
