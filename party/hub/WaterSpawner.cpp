#include "party/hub/WaterSpawner.h"

#include "engine/scene/Runtime.h"

engine::Routine WaterSpawner::SpawnWaves() {
  co_await engine::WaitForSeconds(startWait);
  for (;;) {
    for (int i = 0; i < hazardCount; ++i) {
      if (hazard) engine::GameObject::Instantiate(hazard.get(), transform()->position(), transform()->rotation());
      co_await engine::WaitForSeconds(spawnWait);
    }
    // A wave that takes no time would otherwise spin within one frame.
    if (waveWait <= 0 && (hazardCount <= 0 || spawnWait <= 0))
      co_await engine::NextFrame{};
    else
      co_await engine::WaitForSeconds(waveWait);
  }
}
