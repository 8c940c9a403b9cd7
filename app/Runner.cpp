#include "app/Runner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "content/BuildList.h"
#include "engine/assets/Resources.h"
#include "engine/core/Calendar.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextForm.h"
#include "engine/core/Trace.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/host/HostDriver.h"
#include "engine/input/InputDriver.h"

namespace app {
namespace {

std::string ContentFolder() {
  if (const char* env = std::getenv("TRIO_CONTENT"); env && *env) return env;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto beside = exe.parent_path() / "content";
    if (std::filesystem::exists(beside, ec)) return beside.string();
  }
  return "content";
}

std::string DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/trio";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/trio";
  return "trio-data";
}

// Writes each trace event as one JSON line with the game time and frame first.
class TraceWriter {
 public:
  explicit TraceWriter(std::ostream* out) : out_(out) {}
  void Write(const engine::TraceEvent& e) {
    auto& clock = engine::Time::Current();
    *out_ << "{\"t\":" << engine::FormatFloat(static_cast<float>(clock.time))
          << ",\"frame\":" << clock.frameCount << "," << e.Members() << "}\n";
  }

 private:
  std::ostream* out_;
};

}  // namespace

int Run(const Options& options, std::ostream& err, const SceneHook& moreScenes) {
  // Scripts are read before anything is written, so a bad one leaves the data folder alone.
  engine::InputScript input;
  std::string error;
  if (!options.inputFile.empty() && !engine::InputScript::Load(options.inputFile, input, error)) {
    err << "trio: " << error << "\n";
    return 2;
  }
  engine::SimulatedHost scriptedHost;
  bool hostScripted = !options.hostFile.empty();
  if (hostScripted && !engine::SimulatedHost::LoadScript(options.hostFile, scriptedHost, error)) {
    err << "trio: " << error << "\n";
    return 2;
  }
  std::ofstream traceFile;
  std::ostream* traceOut = nullptr;
  if (options.traceFile == "-") {
    traceOut = &std::cout;
  } else if (!options.traceFile.empty()) {
    traceFile.open(options.traceFile, std::ios::out | std::ios::trunc);
    if (!traceFile) {
      err << "trio: " << options.traceFile << ": cannot write the trace\n";
      return 2;
    }
    traceOut = &traceFile;
  }

  engine::Platform::Set(options.platform);
  engine::Paths::SetDataFolder(options.dataDir.empty() ? DefaultDataFolder() : options.dataDir);
  engine::Prefs::Open(engine::Paths::DataFolder());
  engine::Resources::SetContentRoot(ContentFolder());
  engine::Random::InitState(options.seed);
  engine::Screen::SetSize(options.screenWidth, options.screenHeight);
  engine::DateTime today = options.date ? *options.date : engine::Calendar::WallClockNow().Date();
  engine::Calendar::SetBase(today);

  std::unique_ptr<TraceWriter> writer;
  int logSink = 0;
  if (traceOut) {
    writer = std::make_unique<TraceWriter>(traceOut);
    engine::Trace::SetSink([w = writer.get()](const engine::TraceEvent& e) { w->Write(e); });
    logSink = engine::Debug::AddSink([](const engine::LogLine& line) {
      engine::Trace::Emit(engine::TraceEvent("log").Str("level", engine::ToString(line.level)).Str("text", line.text));
    });
  } else {
    engine::Debug::SetEcho(true);
  }

  {
    engine::Runtime runtime;
    runtime.SetFrameRate(options.fps);
    auto& inputDriver = runtime.Get<engine::InputDriver>();
    inputDriver.SetScript(std::move(input));
    auto& hostDriver = runtime.Get<engine::HostDriver>();
    if (hostScripted)
      hostDriver.host() = std::move(scriptedHost);
    else
      hostDriver.host().UseStoreDefaults();

    content::ResetProcessState();
    content::RegisterHostRewards();
    content::RegisterScenes(runtime);
    if (moreScenes) moreScenes(runtime);
    std::string first = options.scene.empty() ? content::kEntryScene : options.scene;
    if (!runtime.LoadNow(first)) {
      err << "trio: no scene named " << first << "\n";
      engine::Trace::SetSink({});
      if (logSink) engine::Debug::RemoveSink(logSink);
      return 2;
    }
    runtime.RunFor(options.seconds);
    runtime.SendApplicationQuit();
    engine::Prefs::Save();
    engine::Trace::Emit(engine::TraceEvent("quit"));
  }
  engine::Trace::SetSink({});
  if (logSink) engine::Debug::RemoveSink(logSink);
  if (traceOut) traceOut->flush();
  return 0;
}

}  // namespace app
