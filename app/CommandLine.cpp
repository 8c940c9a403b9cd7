/*
 * Turns the argument list into an Options and holds the two help texts. ParseCommandLine walks the
 * list once from left to right, writes each accepted value straight into `out` and stops at the
 * first argument it refuses. A repeated option overwrites its earlier value, except --screenshot,
 * which adds an entry each time. The limit on --seconds depends on --fps as well, so it is checked
 * once after the walk, when both are final.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Clock.h"
#include "engine/core/TextForm.h"

namespace app {

const char* Usage() {
  return "usage: trio [--data DIR] [--scene NAME] [--seconds S] [--fps N] [--seed N] [--screen WxH]\n"
         "            [--input FILE] [--host FILE] [--trace FILE|-] [--platform android|editor|linux]\n"
         "            [--date YYYY-MM-DD] [--quiet] [--window] [--screenshot AT FILE]... [--mute]\n";
}

// The defaults quoted here are plain text: 30 seconds, 60 fps, seed 1 and 960x640 repeat the
// initialisers in Options and must be changed together with them.
const char* Help() {
  return "Runs the game headless (or in a window) until it quits or the time is up, then saves the\n"
         "preferences.\n"
         "\n"
         "  --data DIR        the folder that keeps the game's state: DIR/data (preferences, game\n"
         "                    files) and DIR/Documents (the arena save, the options file)\n"
         "                    (default $XDG_DATA_HOME/trio, else ~/.local/share/trio)\n"
         "  --scene NAME      the scene to start in (default Splash, build index 0)\n"
         "  --seconds S       stop after S seconds of run time (default 30; in a window, none)\n"
         "  --fps N           frames per second, 1 to 1000; each frame is exactly 1/N s (default 60)\n"
         "  --seed N          seed of the game's random source (default 1)\n"
         "  --screen WxH      the screen size the game sees (default 960x640)\n"
         "  --input FILE      scripted input (default none)\n"
         "  --host FILE       the simulated host's answers (default: as a store build)\n"
         "  --trace FILE|-    write the trace as JSON lines; - for standard output (default none)\n"
         "  --platform P      android, editor or linux: what the game believes it runs on\n"
         "                    (default android)\n"
         "  --date D          the calendar date the game sees, YYYY-MM-DD (default today)\n"
         "  --quiet           no log on standard error\n"
         "  --window          play in a window of the --screen size (needs a display); closing it\n"
         "                    ends the run as the time limit does\n"
         "  --screenshot AT FILE  write the frame at AT seconds of run time to FILE as PNG; may be\n"
         "                    repeated; without --window it draws offscreen (needs a display)\n"
         "  --mute            no sound in a window\n"
         "  --help            this text\n"
         "\n"
         "Ctrl-C or SIGTERM ends the run at the end of that frame as the time limit does (the\n"
         "preferences saved, the trace complete); a second one ends it at once.\n"
         "\n"
         "Exit status 0 after a run; 2 with one line on standard error for a bad argument, an\n"
         "unusable file or missing game content, and nothing is written then; 128 + the signal\n"
         "after Ctrl-C (130) or SIGTERM (143).\n";
}

// `out` should come in with its defaults, since an option that is not given leaves its field
// untouched. After a false return it may already hold the values of the arguments before the
// refused one; `error` is written only on failure.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = what;
    return false;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Parsing goes on after --help, so a bad argument later in the list still makes the call fail.
    if (flag == "--help" || flag == "-h") {
      out.help = true;
      continue;
    }
    if (flag == "--quiet") {
      out.quiet = true;
      continue;
    }
    if (flag == "--window") {
      out.window = true;
      continue;
    }
    if (flag == "--mute") {
      out.mute = true;
      continue;
    }
    if (flag == "--screenshot") {
      // Two more arguments must follow: with three in all and the flag at index 0, 0 + 2 is below
      // 3 and the file is args[2].
      if (i + 2 >= args.size()) return fail("--screenshot needs a time and a file");
      auto at = engine::ParseDouble(args[i + 1]);
      // NaN compares false with everything, so `*at < 0` alone would let it through.
      if (!at || !std::isfinite(*at) || *at < 0)
        return fail("--screenshot needs a time in seconds, not " + args[i + 1]);
      if (args[i + 2].empty()) return fail("--screenshot needs a file");
      out.screenshots.push_back({*at, args[i + 2]});
      i += 2;
      continue;
    }
    if (flag.rfind("--", 0) != 0) return fail("unexpected argument " + flag);
    // Each name here needs a branch in the chain below; without one, the option and its value
    // would be accepted and dropped.
    static const char* const kTakesValue[] = {"--data",  "--scene", "--seconds", "--fps",
                                              "--seed",  "--screen", "--input",  "--host",
                                              "--trace", "--platform", "--date"};
    // The name is tested before the value is looked for, so a mistyped last option is reported as
    // unknown rather than as lacking a value.
    if (std::find(std::begin(kTakesValue), std::end(kTakesValue), flag) == std::end(kTakesValue))
      return fail("unknown option " + flag + " (see --help)");
    if (i + 1 >= args.size()) return fail(flag + " needs a value");
    // Taken as it stands, even with leading dashes, which lets `--trace -` through.
    const std::string& value = args[++i];
    if (flag == "--data") {
      if (value.empty()) return fail("--data needs a folder");
      out.dataDir = value;
    } else if (flag == "--scene") {
      if (value.empty()) return fail("--scene needs a scene name");
      out.scene = value;
    } else if (flag == "--seconds") {
      auto v = engine::ParseDouble(value);
      if (!v || !std::isfinite(*v) || *v < 0) return fail("--seconds needs a number of seconds, not " + value);
      out.seconds = *v;
      out.secondsGiven = true;
    } else if (flag == "--fps") {
      auto v = engine::ParseInt(value);
      if (!v || *v <= 0 || *v > 1000) return fail("--fps needs a whole number from 1 to 1000, not " + value);
      out.fps = *v;
    } else if (flag == "--seed") {
      auto v = engine::ParseInt64(value);
      // Negative numbers are refused before the cast, which would turn -1 into the largest
      // unsigned value.
      if (!v || *v < 0) return fail("--seed needs a whole number, not " + value);
      out.seed = static_cast<unsigned long long>(*v);
    } else if (flag == "--screen") {
      size_t x = value.find('x');
      // Without an 'x', npos + 1 wraps to 0 and both substr calls would give the whole text, so
      // 960 would pass as 960x960. With 960x640, x is 3 and the parts are "960" and "640".
      auto w = x == std::string::npos ? std::nullopt : engine::ParseInt(value.substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : engine::ParseInt(value.substr(x + 1));
      if (!w || !h || *w <= 0 || *h <= 0) return fail("--screen needs WIDTHxHEIGHT, not " + value);
      out.screenWidth = *w;
      out.screenHeight = *h;
    } else if (flag == "--input") {
      if (value.empty()) return fail("--input needs a file");
      out.inputFile = value;
    } else if (flag == "--host") {
      if (value.empty()) return fail("--host needs a file");
      out.hostFile = value;
    } else if (flag == "--trace") {
      if (value.empty()) return fail("--trace needs a file or -");
      out.traceFile = value;
    } else if (flag == "--platform") {
      auto p = engine::Platform::Parse(value);
      if (!p) return fail("--platform needs android, editor or linux, not " + value);
      out.platform = *p;
    } else if (flag == "--date") {
      auto d = engine::DateTime::ParseIso(value);
      // The length test holds the value to the ten characters of YYYY-MM-DD, whatever longer forms
      // ParseIso may take.
      if (!d || value.size() != 10) return fail("--date needs YYYY-MM-DD, not " + value);
      out.date = *d;
    }
  }
  // Whatever the order of --seconds and --fps, the run must fit the clock.
  if (!(out.seconds * out.fps <= static_cast<double>(engine::Clock::kMaxFrames))) {
    // The longest time allowed is the frame limit divided by the rate, so doubling --fps halves
    // it.
    return fail("--seconds at " + std::to_string(out.fps) + " fps may be at most " +
                engine::FormatDouble(static_cast<double>(engine::Clock::kMaxFrames) / out.fps) +
                ", what the clock counts");
  }
  return true;
}

}  // namespace app
