/*
 * Start sets the first wait; Update counts up to it while the match runs, launches a plane and
 * rolls a longer wait before handing on to the base Update.
 */
#include "party/tank_race_sport/last_standing/TankGameController.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

void TankGameController::Start() {
  PartyGameController::Start();
  RandomTimer = engine::Random::RangeF(4, 7);
}

void TankGameController::Update() {
  if (IsStart) {
    BonusTimer += engine::Time::deltaTime();
    if (BonusTimer >= RandomTimer) {
      const auto& from = PlaneStartPos[static_cast<size_t>(engine::Random::RangeI(0, 2))];
      if (PlanePrefab && from) engine::GameObject::Instantiate(PlanePrefab.get(), from->position(), from->rotation());
      // The wait starts over even when no plane could be made.
      RandomTimer = engine::Random::RangeF(13, 18);
      BonusTimer = 0;
    }
  }
  PartyGameController::Update();
}
