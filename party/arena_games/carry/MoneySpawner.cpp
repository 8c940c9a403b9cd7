/*
 * Points starts as a copy of SpawnPoints and holds the free ones. Spawn takes a randomly drawn
 * entry out, and PickedUp puts it back by matching the box's name against SpawnPoints. The name
 * passed to PickedUp must therefore be the one Spawn gave the box.
 */
#include "party/arena_games/carry/MoneySpawner.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

void MoneySpawner::Start() {
  Points = SpawnPoints;
  Spawn();
}

void MoneySpawner::Update() {
  SpawnTimer += engine::Time::deltaTime();
  // With SpawnCount at 3 a fourth box may still come; at 4 the timer runs on until PickedUp sets
  // it back to zero.
  if (SpawnTimer >= kSpawnWait && SpawnCount <= kMaxOut - 1) {
    SpawnTimer = 0;
    Spawn();
  }
}

void MoneySpawner::Spawn() {
  std::erase_if(Points, [](const engine::Ref<engine::GameObject>& p) { return !p; });
  if (Points.empty()) return;
  // The draw settles on a name, and the loop below uses up the free points that bear it.
  PointName = Points[static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(Points.size())))]->name;
  for (auto it = Points.begin(); it != Points.end();) {
    if ((*it)->name != PointName) {
      ++it;
      continue;
    }
    if (MoneyBox) {
      engine::GameObject* box = engine::GameObject::Instantiate(MoneyBox.get(), (*it)->transform()->position(),
                                                                (*it)->transform()->rotation());
      box->name = PointName;
      ++SpawnCount;
    }
    it = Points.erase(it);
  }
}

void MoneySpawner::AddPoint() {
  bool free = std::any_of(Points.begin(), Points.end(),
                          [this](const engine::Ref<engine::GameObject>& p) { return p && p->name == AddName; });
  if (free) return;
  for (auto& point : SpawnPoints)
    if (point && point->name == AddName) Points.push_back(point);
}

void MoneySpawner::PickedUp(const std::string& boxName) {
  SpawnTimer = 0;
  SpawnCount = std::max(0, SpawnCount - 1);
  AddName = boxName;
  AddPoint();
}
