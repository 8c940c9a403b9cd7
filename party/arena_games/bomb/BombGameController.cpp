/*
 * Runs the endless series of hazard groups. Start shuffles a copy of Hazards into someList, and
 * StartGame launches the SpawnWaves coroutine, which calls SpawnGroup while IsStart holds.
 * HazartCount and spawnWait carry the place in the order and the pace from one group to the next.
 */
#include "party/arena_games/bomb/BombGameController.h"

#include <utility>

#include "engine/core/Random.h"
#include "party/hub/HazardGroupScript.h"

void BombGameController::Start() {
  PartyGameController::Start();
  someList = Hazards;
  for (size_t k = 0; k < someList.size(); ++k)
    std::swap(someList[k], someList[static_cast<size_t>(engine::Random::RangeI(static_cast<int>(k),
                                                                                static_cast<int>(someList.size())))]);
}

void BombGameController::StartGame() {
  PartyGameController::StartGame();
  StartCoroutine(SpawnWaves());
}

engine::GameObject* BombGameController::SpawnGroup() {
  engine::GameObject* group = nullptr;
  if (HazartCount == 0) {
    group = FirstHazard.get();
  } else if (!someList.empty()) {
    // With three shuffled groups the count goes 0, 1, 2, 3 and then back to 1, so FirstHazard
    // isn't repeated.
    if (HazartCount > static_cast<int>(someList.size())) HazartCount = 1;
    group = someList[static_cast<size_t>(HazartCount - 1)].get();
  }
  ++HazartCount;
  if (group) {
    engine::Vector3 at = SpawnPosition ? SpawnPosition->position() : engine::Vector3();
    engine::GameObject* made = engine::GameObject::Instantiate(group, at, engine::Quaternion::identity());
    if (auto* hazards = made->GetComponent<HazardGroupScript>()) {
      // From 3, the first group lives 2.85 seconds and the next comes after 2.85 + 0.5, plus
      // waveWait.
      hazards->MyLifeTime = spawnWait - kLifeStep;
      hazards->StartPlay();
    }
  }
  spawnWait -= kLifeStep;
  return group;
}

engine::Routine BombGameController::SpawnWaves() {
  co_await engine::WaitForSeconds(startWait);
  while (true) {
    if (IsStart) SpawnGroup();
    co_await engine::WaitForSeconds(spawnWait + 0.5f);
    co_await engine::WaitForSeconds(waveWait);
  }
}
