#pragma once
// Ctrl-C and SIGTERM during a run: the first ends the run at the end of the frame, as the time
// limit does (quit steps, preferences saved, the trace complete); a second ends the process at
// once, as the signal would without a handler.
namespace app {

class Interrupt {
 public:
  // Catches SIGINT and SIGTERM until the guard goes; the flag starts clear.
  class Guard {
   public:
    Guard();
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
  };
  // The signal that came since the guard was made, or 0.
  static int Received();
};

}  // namespace app
