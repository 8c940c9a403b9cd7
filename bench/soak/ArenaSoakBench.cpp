// Many arena battles in one run: the shipped "Dunmarsh_Arena" scene loaded afresh for each
// battle and played for 45 s of game time (its day of waves: the zombies reach the player, who
// stands at the spawn point, after 30 s, kill it by 40 s, and the revive panel ends the battle),
// one after the other in the same process, as a long session plays them. What the run keeps
// between battles must stay flat: the resident memory after the first battles and after the
// last, their difference per battle, and the lengths of the journals the engine keeps for tests
// (audio plays, host calls).
//
// The content is the program's own ($TRIO_CONTENT, else "content" beside the program); a battle
// that ends with no zombies in the yard (no content) is an error (exit 1), not a fast soak.
//
//   bench_soak                          2,000 battles (several minutes)
//   TRIO_SOAK_BATTLES=200 bench_soak    a shorter soak
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "bench/BenchMain.h"
#include "content/BuildList.h"
#include "engine/audio/AudioJournal.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/host/SimulatedHost.h"
#include "engine/testing/Sim.h"

namespace {

// Resident memory of this process in KiB.
double ResidentKiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

constexpr double kBattleSeconds = 45;

int Battles() {
  const char* text = std::getenv("TRIO_SOAK_BATTLES");
  int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 2000;
}

void BM_ArenaSoak(benchmark::State& state) {
  const int battles = Battles();
  // The first battles fill the caches a run keeps for good (scenes, assets, pools); what comes
  // after them is what a longer session adds.
  const int warmUp = std::max(1, battles / 20);
  char tmpl[] = "/tmp/trio-bench-soak-XXXXXX";
  const std::filesystem::path data = mkdtemp(tmpl) ? tmpl : "/tmp/trio-bench-soak";
  for (auto _ : state) {
    engine::testing::Sim sim;
    engine::Paths::SetDataFolder((data / "data").string());
    engine::Random::InitState(1);
    content::ResetProcessState();
    content::RegisterHostRewards();
    content::RegisterScenes(sim.rt());
    double start = 0;
    for (int i = 0; i < battles; ++i) {
      sim.rt().LoadNow("Dunmarsh_Arena");
      sim.Seconds(kBattleSeconds);
      // Without its content no zombie comes: the soak would measure empty loads.
      Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
      if (!scene || scene->GetEnemies().empty()) {
        bench::failed = true;
        state.SkipWithError("the battle has no zombies at its end: is its content there (TRIO_CONTENT)?");
        break;
      }
      sim.log().Clear();  // the test harness's own record of the log, which the program has not
      if (i + 1 == warmUp) start = ResidentKiB();
    }
    if (bench::failed) {
      Dunmarsh::GameApp::ResetForTests();
      break;
    }
    const double end = ResidentKiB();
    state.counters["battles"] = battles;
    state.counters["rss_kib_after_warm_up"] = start;
    state.counters["rss_kib_at_end"] = end;
    state.counters["kib_per_battle"] = (end - start) / std::max(1, battles - warmUp);
    state.counters["audio_journal"] = static_cast<double>(engine::AudioJournal::Entries().size());
    state.counters["host_calls_kept"] = static_cast<double>(sim.host().Calls().size());
    Dunmarsh::GameApp::ResetForTests();
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_ArenaSoak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
