#pragma once
// The trio command line.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Platform.h"

namespace app {

struct Options {
  std::string dataDir;       // empty: the default data folder
  std::string scene;         // empty: the entry scene
  double seconds = 30;
  bool secondsGiven = false;  // a window runs until it is closed unless --seconds was given
  int fps = 60;
  unsigned long long seed = 1;
  int screenWidth = 960;
  int screenHeight = 640;
  std::string inputFile;
  std::string hostFile;
  std::string traceFile;     // "-" for standard output
  engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
  std::optional<engine::DateTime> date;  // empty: today
  bool help = false;
  bool quiet = false;  // no log on standard error
  bool window = false;       // play in a window
  struct Screenshot {
    double at = 0;           // seconds of run time
    std::string file;
  };
  std::vector<Screenshot> screenshots;  // frames to save as PNG files
  bool mute = false;         // no sound in a window
};

// Parses argv[1..]; on failure returns false with a one-line error.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);

const char* Usage();
// The options with their meanings and defaults, printed after the usage by --help.
const char* Help();

}  // namespace app
