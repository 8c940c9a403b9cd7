/*
 * Runs the supply of rocket boxes on top of the shared match flow. FixedUpdate fills RocketTimer,
 * Update spends it on a box, and SpawnWaves takes the chosen point out of Points. BoxGone reverses
 * this through AddPoint, which matches box to point by name, so the names in SpawnPosition need to
 * be distinct.
 */
#include "party/tank_race_sport/ninja/NinjaGameController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

void NinjaGameController::FixedUpdate() {
  PartyGameController::FixedUpdate();
  if (IsStart) RocketTimer += engine::Time::deltaTime();
}

void NinjaGameController::Update() {
  // RocketTimer keeps running at the limit, so once it is past kBoxWait a new box follows as soon
  // as one goes.
  if (IsStart && RocketTimer >= kBoxWait && RocketBoxCount <= kMaxBoxes - 1) {
    RocketTimer = 0;
    SpawnWaves();
  }
  // BoxGone subtracts without a check; a count left below 0 would let extra boxes out.
  RocketBoxCount = std::max(0, RocketBoxCount);
  PartyGameController::Update();
}

void NinjaGameController::SpawnWaves() {
  std::erase_if(Points, [](const engine::Ref<engine::Transform>& p) { return !p; });
  if (Points.empty() || !RocketBox) return;
  size_t pick = static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(Points.size())));
  engine::Transform* point = Points[pick].get();
  engine::GameObject* box = engine::GameObject::Instantiate(RocketBox.get(), point->position(), point->rotation());
  box->name = point->gameObject()->name;
  PointName = box->name;
  Points.erase(Points.begin() + static_cast<std::ptrdiff_t>(pick));
  if (Source && SpawnSound) Source->PlayOneShot(SpawnSound);
  ++RocketBoxCount;
}

void NinjaGameController::AddPoint() {
  auto named = [this](const engine::Ref<engine::Transform>& p) { return p && p->gameObject()->name == AddNewName; };
  // A second entry would let two boxes share one point.
  if (std::any_of(Points.begin(), Points.end(), named)) return;
  for (auto& point : SpawnPosition)
    if (named(point)) Points.push_back(point);
}

void NinjaGameController::BoxGone(const std::string& boxName) {
  --RocketBoxCount;
  AddNewName = boxName;
  AddPoint();
}

void NinjaGameController::GameOver() {
  // Time is back at normal speed before the base class runs.
  engine::Time::SetTimeScale(1);
  PartyGameController::GameOver();
}

void NinjaGameController::MainMenuButton() {
  engine::Time::SetTimeScale(1);
  PartyGameController::MainMenuButton();
}
