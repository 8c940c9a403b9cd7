/*
 * Runs the game's frame loop against a display. Open checks the screenshot targets, keeps a copy
 * of the options and creates the driver; Attach and Run rely on that driver and do nothing without
 * it. Each pass of Run polls events, steps the game, calls the hook, then draws and saves what is
 * due; with a window it also sleeps to keep pace.
 */
#include "app/WindowRun.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/display/DisplayDriver.h"
#include "engine/scene/Runtime.h"

namespace fs = std::filesystem;

namespace app {

// Defaulted here, where DisplayDriver is a complete type, as the unique_ptr needs in order to
// delete it.
WindowRun::WindowRun() = default;
WindowRun::~WindowRun() = default;

bool WindowRun::Wanted(const Options& options) { return options.window || !options.screenshots.empty(); }

bool WindowRun::Open(const Options& options, std::string& error) {
  options_ = options;
  for (const auto& shot : options.screenshots) {
    std::error_code ec;
    // Made absolute so that a bare file name has the current folder as its parent instead of an
    // empty path.
    fs::path folder = fs::absolute(shot.file, ec).parent_path();
    if (fs::is_directory(shot.file, ec)) {
      error = "--screenshot " + shot.file + ": is a folder";
      return false;
    }
    if (!fs::is_directory(folder, ec) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
      error = "--screenshot " + shot.file + ": the folder " + folder.string() + " cannot take it";
      return false;
    }
  }
  engine::DisplayOptions d;
  d.width = options.screenWidth;
  d.height = options.screenHeight;
  d.hidden = !options.window;
  d.mute = options.mute;
  driver_ = std::make_unique<engine::DisplayDriver>();
  std::string why;
  if (!driver_->Open(d, why)) {
    error = (options.window ? "--window: " : "--screenshot: ") + why;
    driver_.reset();
    return false;
  }
  return true;
}

void WindowRun::Attach(engine::Runtime& runtime) {
  if (driver_) driver_->Attach(runtime);
}

void WindowRun::Run(engine::Runtime& runtime, std::ostream& err, const std::function<bool()>& afterFrame) {
  if (!driver_) return;
  auto shots = options_.screenshots;
  std::stable_sort(shots.begin(), shots.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  size_t next = 0;
  const bool window = options_.window;
  double limit = window && !options_.secondsGiven ? std::numeric_limits<double>::infinity() : options_.seconds;
  auto& clock = runtime.clock();
  // The small margin avoids an extra frame when rounding leaves the clock just under the limit; an
  // infinite limit stays infinite.
  const double end = clock.unscaledTime + limit - 1e-9;

  using Wall = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Wall::duration>(std::chrono::duration<double>(1.0 / runtime.frameRate()));
  auto due = Wall::now();
  while (clock.unscaledTime < end && !runtime.quitRequested()) {
    if (!driver_->PollEvents() && window) {
      closed_ = true;
      break;
    }
    runtime.Step();
    bool goOn = !afterFrame || afterFrame();
    double now = clock.unscaledTime + 1e-9;
    bool shotDue = next < shots.size() && shots[next].at <= now;
    if (window || shotDue) driver_->DrawFrame();
    // One drawn frame serves every shot due by now: at 60 fps from time 0, shots at 0.49 and 0.5
    // both get frame 30.
    for (; next < shots.size() && shots[next].at <= now; ++next) {
      if (driver_->SaveFrame(shots[next].file) && !options_.quiet)
        err << "trio: [" << engine::FormatFloat(static_cast<float>(clock.time)) << "s] screenshot " << shots[next].file
            << "\n";
    }
    // Tested after the saving, so screenshots due at the last frame are still written.
    if (!goOn) break;
    if (window) {
      // One frame of game time for each 1/fps of wall time; a run that falls behind does not
      // hurry to catch up.
      due += frame;
      // Up to eight frames late, about 133 ms at 60 fps, `due` is kept and frames run without
      // sleeping; beyond that it restarts from now.
      auto wall = Wall::now();
      if (wall < due)
        std::this_thread::sleep_until(due);
      else if (wall - due > 8 * frame)
        due = wall;
    }
  }
  for (; next < shots.size(); ++next)
    engine::Debug::LogWarning("screenshot " + shots[next].file + " at " +
                              engine::FormatFloat(static_cast<float>(shots[next].at)) + "s: the run ended first");
}

}  // namespace app
