#include "app/Runner.h"

#include "app/WindowRun.h"

#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/Interrupt.h"
#include "content/BuildList.h"
#include "content/kit/AtlasPainter.h"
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
  // A file moved over from an older layout: in the log, and shown.
  void Carried(const std::string& what) {
    engine::Debug::Log("carried over " + what);
    Plain("carried over " + what);
  }

 private:
  std::ostream& err_;
  bool quiet_;
};

// A content folder holds the game's resources; an empty or stray folder of that name does not.
bool IsContentFolder(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "resources", ec);
}

// $TRIO_CONTENT when set, else the content folder beside the program, else ./content. Empty
// when none holds the game's resources; `looked` then says where it looked.
std::string ContentFolder(std::string& looked) {
  if (const char* env = std::getenv("TRIO_CONTENT"); env && *env) {
    if (IsContentFolder(env)) return env;
    looked = std::string(env) + " (TRIO_CONTENT)";
    return "";
  }
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path beside = exe.parent_path() / "content";
    if (IsContentFolder(beside)) return beside.string();
    looked = beside.string() + " and ";
  }
  if (IsContentFolder("content")) return "content";
  looked += (fs::current_path(ec) / "content").string();
  return "";
}

// Runs before this layout kept the preferences in ROOT itself and the document folder beside
// ROOT. A folder with preferences at that old place is moved in once: the preferences move into
// ROOT/data, and the arena save and the options file are copied from the old document folder
// (which sibling folders may share) when the new one has none.
void CarryOverOldLayout(const fs::path& root, Report& report) {
  std::error_code ec;
  fs::path oldPrefs = root / "prefs.json", newPrefs = root / "data" / "prefs.json";
  if (!fs::is_regular_file(oldPrefs, ec) || fs::exists(newPrefs, ec)) return;
  fs::create_directories(newPrefs.parent_path(), ec);
  fs::rename(oldPrefs, newPrefs, ec);
  if (ec) {
    engine::Debug::LogWarning("cannot carry over " + oldPrefs.string() + ": " + ec.message());
    return;
  }
  report.Carried("the preferences from " + oldPrefs.string() + " to " + newPrefs.string());
  fs::path oldDocuments = fs::absolute(root, ec).lexically_normal().parent_path() / "Documents";
  for (const char* name : {"MySavedGame.game", "Options.dat"}) {
    fs::path from = oldDocuments / name, to = root / "Documents" / name;
    if (!fs::is_regular_file(from, ec) || fs::symlink_status(to, ec).type() != fs::file_type::not_found) continue;
    fs::create_directories(to.parent_path(), ec);
    if (fs::copy_file(from, to, ec))
      report.Carried(std::string(name) + " from " + from.string() + " to " + to.string());
    else
      engine::Debug::LogWarning("cannot carry over " + from.string() + ": " + ec.message());
  }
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
  std::string looked;
  std::string contentFolder = ContentFolder(looked);
  if (contentFolder.empty()) {
    err << "trio: no game content in " << looked
        << "; run the program from its build folder or set TRIO_CONTENT to the content folder\n";
    return 2;
  }
  engine::Resources::SetContentRoot(contentFolder);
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
  // The one folder a run keeps its state in: the persistent data folder "data" and the document
  // folder "Documents" beside it.
  std::string dataRoot = options.dataDir.empty() ? engine::Paths::DefaultRoot() : options.dataDir;
  if (!CheckDataFolder(dataRoot, error)) {
    err << "trio: --data " << dataRoot << ": " << error << "\n";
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
  std::string dataFolder = (fs::path(dataRoot) / "data").string();
  // The display is the last thing that can be refused.
  WindowRun display;
  bool displayed = WindowRun::Wanted(options);
  if (displayed && !display.Open(options, error)) {
    err << "trio: " << error << "\n";
    return 2;
  }
  std::error_code ec;
  fs::create_directories(dataFolder, ec);
  if (ec) {
    err << "trio: --data " << dataRoot << ": cannot be made: " << ec.message() << "\n";
    return 2;
  }

  // The sinks come first, so that what the preferences say on opening is traced and shown too.
  Report report(err, options.quiet);
  std::unique_ptr<TraceWriter> writer;
  if (traceOut) writer = std::make_unique<TraceWriter>(traceOut);
  // Without a trace file the sink only follows the run for the report, and the games'
  // observers stay idle.
  engine::Trace::SetSink(
      [w = writer.get(), &report](const engine::TraceEvent& e) {
        if (w) w->Write(e);
        report.Event(e);
      },
      writer != nullptr);
  int logSink = engine::Debug::AddSink([traced = traceOut != nullptr, &report](const engine::LogLine& line) {
    if (traced)
      engine::Trace::Emit(engine::TraceEvent("log").Str("level", engine::ToString(line.level)).Str("text", line.text));
    report.Log(line);
  });

  CarryOverOldLayout(dataRoot, report);
  engine::Platform::Set(options.platform);
  engine::Paths::SetDataFolder(dataFolder);
  engine::Prefs::Open(engine::Paths::DataFolder());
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

  if (displayed) {
    display.Attach(*runtime);
    content::kit::PaintAtlases(*runtime);
  }

  runtime->LoadNow(first);
  int signal = 0;
  {
    // The trace goes out frame by frame, so that what ran is on disk whatever ends the run.
    Interrupt::Guard interrupts;
    auto afterFrame = [&] {
      if (traceOut) traceOut->flush();
      return (signal = Interrupt::Received()) == 0;
    };
    if (displayed)
      display.Run(*runtime, err, afterFrame);
    else
      runtime->RunFor(options.seconds, afterFrame);
    bool gameQuit = runtime->quitRequested();
    const std::string ended = signal == SIGINT ? "interrupted" : "terminated";
    if (signal) engine::Debug::LogWarning(ended + ": the run ends here, as at its time limit");
    runtime->SendApplicationQuit();
    engine::Prefs::Save();
    engine::Trace::Emit(engine::TraceEvent("quit"));
    int64_t frames = runtime->clock().frameCount;
    std::string why = signal                  ? ended
                      : gameQuit              ? "the game quit"
                      : display.windowClosed() ? "the window was closed"
                                              : "the time is up";
    report.Line(why + " after " + std::to_string(frames) + " frames");
  }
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
  // As a shell reports a run its signal ended: 128 + the signal.
  return signal ? 128 + signal : 0;
}

}  // namespace app
