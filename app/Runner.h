#pragma once
// Runs the game headless from the command line's options.
#include <functional>
#include <ostream>

#include "app/CommandLine.h"
#include "engine/scene/Runtime.h"

namespace app {

// Returns the process exit code: 0 after a run, 2 when a script file, the scene, the data folder
// or the trace file cannot be used (with a one-line message on `err`; nothing is written to the
// data folder then). Unless options.quiet, a short log of the run goes to `err` too.
// `moreScenes` registers scenes beside the game's, after them (a road's own test scene); the
// program passes none.
using SceneHook = std::function<void(engine::Runtime&)>;
int Run(const Options& options, std::ostream& err, const SceneHook& moreScenes = {});

}  // namespace app
