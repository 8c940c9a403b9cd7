// A day in the arena, headless: the shipped "Dunmarsh_Arena" scene with its day of waves, the
// player standing at its respawn point and 50 zombies that live through the run (their health
// and the player's are made endless, so the count stays 50 while they walk, find their way and
// attack). Each figure is reported beside its reference from the same run: the game's speed as
// a multiple of real time (60 frames a second: 16,667 us a frame), the frame's time over the
// time Bullet's own step took inside it (the engine's share of the frame around the physics
// library), and the same battle with no zombies of its own as the floor of what one frame
// costs. A battle that has no live zombies when it should is an error, not a fast figure.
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
#include "bench/BenchMain.h"
#include "content/BuildList.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kRealTimeFrameUs = 1e6 / 60;

struct Battle {
  engine::testing::Sim sim;
  std::filesystem::path data;

  explicit Battle(int zombies) {
    char tmpl[] = "/tmp/trio-bench-arena-XXXXXX";
    data = mkdtemp(tmpl) ? tmpl : "/tmp/trio-bench-arena";
    engine::Paths::SetDataFolder((data / "data").string());
    engine::Random::InitState(1);
    content::ResetProcessState();
    content::RegisterHostRewards();
    content::RegisterScenes(sim.rt());
    sim.rt().LoadNow("Dunmarsh_Arena");
    sim.Frames(2);
    if (!bench::AddEndlessZombies(zombies)) return;
    sim.Frames(60);
  }
  ~Battle() {
    Dunmarsh::GameApp::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  int LiveEnemies() const {
    Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
    return scene ? static_cast<int>(scene->GetEnemies().size()) : 0;
  }
};

void Report(benchmark::State& state, double seconds, double bulletSeconds, int64_t frames, int enemies) {
  double us = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["us_per_frame"] = us;
  state.counters["realtime_us_per_frame"] = kRealTimeFrameUs;
  state.counters["x_realtime"] = us > 0 ? kRealTimeFrameUs / us : 0;
  state.counters["live_enemies"] = enemies;
  state.counters["bullet_us_per_frame"] = frames > 0 ? bulletSeconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["engine_over_bullet"] = bulletSeconds > 0 ? seconds / bulletSeconds : 0;
}

void RunDay(benchmark::State& state) {
  const int zombies = static_cast<int>(state.range(0));
  Battle battle(zombies);
  // The bench's own zombies live for ever; without them (no content, a scene that no longer
  // has its player, zombies that fall out of a yard without its floor) the figure would measure
  // an empty yard.
  auto tooFew = [&](const char* when) {
    if (zombies == 0 || battle.LiveEnemies() >= zombies) return false;
    bench::failed = true;
    state.SkipWithError(("the battle has " + std::to_string(battle.LiveEnemies()) + " live enemies " + when +
                         ", not " + std::to_string(zombies) + ": is its content there (TRIO_CONTENT)?")
                            .c_str());
    return true;
  };
  if (tooFew("at the start")) return;
  engine::PhysicsSystem& physics = engine::PhysicsSystem::Instance();
  physics.TimeBulletSteps(true);
  const double bulletBefore = physics.bulletStepSeconds();
  int64_t frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    battle.sim.Frames(60);
    seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    frames += 60;
  }
  // Zombies that fell out of the yard or died leave a figure of an emptier battle.
  if (tooFew("at the end")) return;
  Report(state, seconds, physics.bulletStepSeconds() - bulletBefore, frames, battle.LiveEnemies());
}

// A second of the day per iteration, with 50 zombies of the bench's own beside the plan's.
void BM_ArenaDay50Enemies(benchmark::State& state) { RunDay(state); }
BENCHMARK(BM_ArenaDay50Enemies)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same day with none of the bench's own zombies: only the plan's first rounds.
void BM_ArenaDayReference(benchmark::State& state) { RunDay(state); }
BENCHMARK(BM_ArenaDayReference)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
