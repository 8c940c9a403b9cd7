// What drawing a frame costs beside the frame's logic, measured in the same run: the shipped
// "Dunmarsh_Arena" battle with 50 zombies that live through it (as the arena day bench has it),
// and the start menu. Each iteration steps one frame (logic) and draws it offscreen in a hidden
// window (draw, waited for until the GL has finished). Needs a display: run it under Xvfb, e.g.
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/bin/bench_display
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "arena/core/EnemyKinds.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/Player.h"
#include "arena/core/ResourceConfigScript.h"
#include "bench/ArenaZombies.h"
#include "content/BuildList.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/display/DisplayDriver.h"
#include "engine/display/FrameRenderer.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Scene {
  engine::testing::Sim sim;
  engine::DisplayDriver driver;
  std::filesystem::path data;
  std::string error;
  bool ok = false;

  Scene(const char* name, int zombies) {
    char tmpl[] = "/tmp/trio-bench-display-XXXXXX";
    data = mkdtemp(tmpl) ? tmpl : "/tmp/trio-bench-display";
    engine::Paths::SetDataFolder((data / "data").string());
    engine::Random::InitState(1);
    engine::DisplayOptions options;
    options.hidden = true;
    options.vsync = false;
    if (!driver.Open(options, error)) return;
    driver.Attach(sim.rt());
    content::ResetProcessState();
    content::RegisterHostRewards();
    content::RegisterScenes(sim.rt());
    sim.rt().LoadNow(name);
    sim.Frames(2);
    if (zombies > 0) AddZombies(zombies);
    sim.Frames(60);
    ok = true;
  }
  ~Scene() {
    Dunmarsh::GameApp::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }

  void AddZombies(int zombies) { bench::AddEndlessZombies(zombies); }
};

void Measure(benchmark::State& state, const char* name, int zombies) {
  Scene scene(name, zombies);
  if (!scene.ok) {
    state.SkipWithError(("no display to draw on: " + scene.error).c_str());
    return;
  }
  double logic = 0, draw = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    scene.sim.Frames(1);
    auto t1 = Clock::now();
    scene.driver.DrawFrame();
    scene.driver.renderer().Finish();
    auto t2 = Clock::now();
    logic += std::chrono::duration<double>(t1 - t0).count();
    draw += std::chrono::duration<double>(t2 - t1).count();
    ++frames;
  }
  double n = frames > 0 ? static_cast<double>(frames) : 1;
  state.counters["logic_us_per_frame"] = logic * 1e6 / n;
  state.counters["draw_us_per_frame"] = draw * 1e6 / n;
  state.counters["draw_over_logic"] = logic > 0 ? draw / logic : 0;
}

void BM_DrawArenaBattle50Zombies(benchmark::State& state) { Measure(state, "Dunmarsh_Arena", 50); }
BENCHMARK(BM_DrawArenaBattle50Zombies)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_DrawStartMenu(benchmark::State& state) { Measure(state, "StartMenuUI", 0); }
BENCHMARK(BM_DrawStartMenu)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
