#include "app/Runner.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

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
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/net/NetworkMatch.h"

namespace fs = std::filesystem;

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

// Where the run's data may go: an existing writable folder, or one that can be made.
bool CheckDataFolder(const std::string& dir, std::string& why) {
  std::error_code ec;
  fs::path path = fs::absolute(dir, ec);
  if (ec) path = dir;
  if (fs::exists(path, ec)) {
    if (!fs::is_directory(path, ec)) {
      why = "not a folder";
      return false;
    }
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
      why = "not writable";
      return false;
    }
    return true;
  }
  fs::path above = path.parent_path();
  while (!above.empty() && !fs::exists(above, ec) && above != above.root_path())
    above = above.parent_path();
  if (!fs::is_directory(above, ec)) {
    why = "cannot be made: " + above.string() + " is not a folder";
    return false;
  }
  if (::access(above.c_str(), W_OK | X_OK) != 0) {
    why = "cannot be made: " + above.string() + " is not writable";
    return false;
  }
  return true;
}

std::string Seconds(double t) { return engine::FormatFloat(static_cast<float>(t)) + "s"; }

// The run as a person reads it on standard error: scene loads, warnings and errors, the quit.
class Report {
 public:
  Report(std::ostream& err, bool quiet) : err_(err), quiet_(quiet) {}
  void Line(const std::string& text) {
    if (quiet_) return;
    err_ << "trio: [" << Seconds(engine::Time::Current().time) << "] " << text << "\n";
  }
  void Log(const engine::LogLine& line) {
    if (line.level != engine::LogLevel::Info) Line(std::string(engine::ToString(line.level)) + ": " + line.text);
  }
  void Event(const engine::TraceEvent& e) {
    if (quiet_ || e.Kind() != "scene") return;
    auto fields = nlohmann::json::parse("{" + e.Members() + "}", nullptr, false);
    if (fields.is_object() && fields["name"].is_string())
      Line("scene " + fields["name"].get<std::string>());
  }
  void Plain(const std::string& text) {
    if (!quiet_) err_ << "trio: " << text << "\n";
  }

 private:
  std::ostream& err_;
  bool quiet_;
};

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
  // Everything that can be refused is checked before anything is written, so a bad argument
  // leaves the data folder alone.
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
  auto runtime = std::make_unique<engine::Runtime>();
  // Keys, buttons and touches live for the process; a run starts with none held.
  engine::Input::Reset();
  content::ResetProcessState();
  content::RegisterHostRewards();
  content::RegisterScenes(*runtime);
  if (moreScenes) moreScenes(*runtime);
  std::string first = options.scene.empty() ? content::kEntryScene : options.scene;
  if (!runtime->FindScene(first)) {
    err << "trio: --scene " << first << ": no such scene\n";
    return 2;
  }
  std::string dataFolder = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
  if (!CheckDataFolder(dataFolder, error)) {
    err << "trio: --data " << dataFolder << ": " << error << "\n";
    return 2;
  }
  std::ofstream traceFile;
  std::ostream* traceOut = nullptr;
  if (options.traceFile == "-") {
    traceOut = &std::cout;
  } else if (!options.traceFile.empty()) {
    traceFile.open(options.traceFile, std::ios::out | std::ios::trunc);
    if (!traceFile) {
      err << "trio: --trace " << options.traceFile << ": cannot write the trace\n";
      return 2;
    }
    traceOut = &traceFile;
  }
  std::error_code ec;
  fs::create_directories(dataFolder, ec);
  if (ec) {
    err << "trio: --data " << dataFolder << ": cannot be made: " << ec.message() << "\n";
    return 2;
  }

  // The sinks come first, so that what the preferences say on opening is traced and shown too.
  Report report(err, options.quiet);
  std::unique_ptr<TraceWriter> writer;
  if (traceOut) writer = std::make_unique<TraceWriter>(traceOut);
  engine::Trace::SetSink([w = writer.get(), &report](const engine::TraceEvent& e) {
    if (w) w->Write(e);
    report.Event(e);
  });
  int logSink = engine::Debug::AddSink([traced = traceOut != nullptr, &report](const engine::LogLine& line) {
    if (traced)
      engine::Trace::Emit(engine::TraceEvent("log").Str("level", engine::ToString(line.level)).Str("text", line.text));
    report.Log(line);
  });

  engine::Platform::Set(options.platform);
  engine::Paths::SetDataFolder(dataFolder);
  engine::Prefs::Open(engine::Paths::DataFolder());
  engine::Resources::SetContentRoot(ContentFolder());
  engine::Random::InitState(options.seed);
  engine::Screen::SetSize(options.screenWidth, options.screenHeight);
  engine::DateTime today = options.date ? *options.date : engine::Calendar::WallClockNow().Date();
  engine::Calendar::SetBase(today);

  runtime->SetFrameRate(options.fps);
  runtime->Get<engine::InputDriver>().SetScript(std::move(input));
  auto& hostDriver = runtime->Get<engine::HostDriver>();
  // The match service lists what the host script names, and nothing else in any run.
  std::vector<engine::MatchInfoSnapshot> matches;
  for (const engine::ListedMatch& m : scriptedHost.Matches()) {
    engine::MatchInfoSnapshot row;
    row.networkId = matches.size() + 1;
    row.name = m.name;
    row.currentSize = m.currentSize;
    row.maxSize = m.maxSize;
    row.isPrivate = m.isPrivate;
    matches.push_back(row);
  }
  engine::NetworkMatch::SetListedMatches(std::move(matches));
  if (hostScripted)
    hostDriver.host() = std::move(scriptedHost);
  else
    hostDriver.host().UseStoreDefaults();

  runtime->LoadNow(first);
  runtime->RunFor(options.seconds);
  bool gameQuit = runtime->quitRequested();
  runtime->SendApplicationQuit();
  engine::Prefs::Save();
  engine::Trace::Emit(engine::TraceEvent("quit"));
  int frames = runtime->clock().frameCount;
  report.Line(std::string(gameQuit ? "the game quit" : "the time is up") + " after " +
              std::to_string(frames) + " frames");
  runtime.reset();

  engine::Trace::SetSink({});
  engine::Debug::RemoveSink(logSink);
  if (traceOut) traceOut->flush();
  std::string saved = engine::Prefs::IsOpen() ? "preferences in " + engine::Prefs::FilePath()
                                              : "preferences not saved";
  std::string traced = options.traceFile.empty()    ? "no trace"
                       : options.traceFile == "-" ? "trace on standard output"
                                                    : "trace in " + options.traceFile;
  report.Plain(saved + "; " + traced);
  return 0;
}

}  // namespace app
