/*
 * Keeps the field stocked with boxes: physics steps advance two timers, frames spend them on
 * spawns, and a spawn takes its point out of Points until BoxGone puts it back. The point's name,
 * copied to the box, is the link between the two, so a box must keep it while it stands. Counts
 * rise by what Spawn placed and fall through BoxGone.
 */
#include "party/arena_games/paint/ColorGameController.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

void ColorGameController::Start() {
  // A copy: SpawnPosition stays whole, as AddPoint restores points from it.
  Points = SpawnPosition;
  PartyGameController::Start();
}

void ColorGameController::StartGame() {
  PartyGameController::StartGame();
  Invoke("FirstSpawn", 2);
}

void ColorGameController::FirstSpawn() {
  Prefab = ColorBox;
  ColorBoxCount += Spawn();
}

void ColorGameController::FixedUpdate() {
  PartyGameController::FixedUpdate();
  if (!IsStart) return;
  float dt = engine::Time::fixedDeltaTime();
  ColorTimer += dt;
  RocketTimer += dt;
}

void ColorGameController::Update() {
  PartyGameController::Update();
  if (!IsStart) return;
  // One kind at most spawns in a frame; if both are due, the colour box goes first and the rocket
  // box waits for the next frame. The timer restarts even when Spawn places nothing, so the next
  // try is a full wait later.
  if (ColorTimer >= kColorWait && ColorBoxCount <= kMaxColorBoxes - 1) {
    ColorTimer = 0;
    Prefab = ColorBox;
    ColorBoxCount += Spawn();
  } else if (RocketTimer >= kRocketWait && RocketBoxCount <= kMaxRocketBoxes - 1) {
    RocketTimer = 0;
    Prefab = RocketBox;
    RocketBoxCount += Spawn();
  }
  ColorBoxCount = std::max(0, ColorBoxCount);
  RocketBoxCount = std::max(0, RocketBoxCount);
}

int ColorGameController::Spawn() {
  std::erase_if(Points, [](const engine::Ref<engine::GameObject>& p) { return !p; });
  if (Points.empty() || !Prefab) return 0;
  PointName = Points[static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(Points.size())))]->name;
  int placed = 0;
  // Every free point with the drawn name gets a box, so two points sharing a name return 2.
  for (auto it = Points.begin(); it != Points.end();) {
    if ((*it)->name != PointName) {
      ++it;
      continue;
    }
    engine::GameObject* box =
        engine::GameObject::Instantiate(Prefab.get(), (*it)->transform()->position(), (*it)->transform()->rotation());
    box->name = PointName;
    if (Source && SpawnSound) Source->PlayOneShot(SpawnSound);
    ++placed;
    it = Points.erase(it);
  }
  return placed;
}

void ColorGameController::AddPoint() {
  bool free = std::any_of(Points.begin(), Points.end(),
                          [this](const engine::Ref<engine::GameObject>& p) { return p && p->name == AddName; });
  // Listing a point twice would put two boxes on it.
  if (free) return;
  for (auto& point : SpawnPosition)
    if (point && point->name == AddName) Points.push_back(point);
}

void ColorGameController::BoxGone(bool colorBox, const std::string& name) {
  int& count = colorBox ? ColorBoxCount : RocketBoxCount;
  count = std::max(0, count - 1);
  AddName = name;
  AddPoint();
}
