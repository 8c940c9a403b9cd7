#pragma once
// The window side of a run: `--window` plays in a window paced to the wall clock, and
// `--screenshot` saves frames (drawn offscreen in a hidden window when no --window is given).
// The game clock is the headless one either way: one fixed step of 1/fps a frame.
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class DisplayDriver;
class Runtime;
}  // namespace engine

namespace app {

class WindowRun {
 public:
  WindowRun();
  ~WindowRun();

  // Whether the options need a display at all.
  static bool Wanted(const Options& options);
  // Checks the screenshot files' folders and opens the display; false with a one-line error
  // (no display, no usable GL, a folder that cannot take the file).
  bool Open(const Options& options, std::string& error);
  // Call once the runtime's input driver is set up, before the first scene loads.
  void Attach(engine::Runtime& runtime);
  // Runs frames until the time is up, the game quits, the window is closed or `afterFrame`
  // (called after every frame's step) says stop, drawing each frame in a window (or only the
  // frames a screenshot is due at) and writing the screenshots.
  void Run(engine::Runtime& runtime, std::ostream& err, const std::function<bool()>& afterFrame = {});
  bool windowClosed() const { return closed_; }

 private:
  std::unique_ptr<engine::DisplayDriver> driver_;
  Options options_;
  bool closed_ = false;
};

}  // namespace app
