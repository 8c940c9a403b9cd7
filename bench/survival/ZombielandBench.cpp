// The survival world "zombieland" played by its road's script and host (the character walks
// into the zombie ahead, is killed, takes the revive and chats) for 100 s of game time, through
// the program's own run: as a player plays it (no trace), and with a trace file, where the
// game's observers run too. Reported beside their references from the same run: the CPU time of
// the start alone (the scene loaded, its navigation mesh built, two frames), and the play after
// it as a multiple of real time.
//
// The content is the program's own ($TRIO_CONTENT, else "content" beside the program).
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "bench/BenchMain.h"

namespace {

constexpr double kPlaySeconds = 100;
constexpr int kFps = 60;

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// One run of the program from a fresh data folder; returns its CPU seconds, or -1 when it failed.
double RunOnce(const std::filesystem::path& scratch, double seconds, bool trace) {
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  const std::filesystem::path road = std::filesystem::path(TRIO_ROADS_DIR) / "survival";
  app::Options options;
  options.dataDir = (scratch / "state").string();
  options.scene = "zombieland";
  options.seconds = seconds;
  options.secondsGiven = true;
  options.fps = kFps;
  options.inputFile = (road / "zombieland.input").string();
  options.hostFile = (road / "zombieland.host").string();
  if (trace) options.traceFile = (scratch / "trace.jsonl").string();
  options.quiet = true;
  std::ostringstream err;
  double t0 = CpuSeconds();
  int code = app::Run(options, err);
  double cpu = CpuSeconds() - t0;
  if (code != 0) {
    std::fprintf(stderr, "bench_survival: the run failed (exit %d): %s", code, err.str().c_str());
    return -1;
  }
  return cpu;
}

void BM_ZombielandRoad(benchmark::State& state) {
  const bool trace = state.range(0) != 0;
  char tmpl[] = "/tmp/trio-bench-survival-XXXXXX";
  std::filesystem::path scratch = mkdtemp(tmpl) ? tmpl : "/tmp/trio-bench-survival";
  double start = 0, full = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    // Two frames: the load and the first step, as every run has them.
    double s = RunOnce(scratch / "start", 2.0 / kFps, trace);
    double f = RunOnce(scratch / "full", kPlaySeconds, trace);
    if (s < 0 || f < 0) {
      bench::failed = true;
      state.SkipWithError("the program's run failed");
      break;
    }
    start += s;
    full += f;
    ++runs;
  }
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  if (runs == 0) return;
  double startSeconds = start / static_cast<double>(runs);
  double playSeconds = (full - start) / static_cast<double>(runs);
  state.counters["start_cpu_ms"] = startSeconds * 1e3;
  state.counters["start_reference_ms"] = 200;
  state.counters["play_cpu_ms"] = playSeconds * 1e3;
  state.counters["play_game_ms"] = kPlaySeconds * 1e3;
  state.counters["x_realtime"] = playSeconds > 0 ? kPlaySeconds / playSeconds : 0;
}
BENCHMARK(BM_ZombielandRoad)->ArgName("trace")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
