#pragma once
// Launches the ships: after startWait, one ship of a random colour at a time, forever, at one
// interval drawn once for the whole match.
#include <vector>

#include "engine/scene/GameObjectCore.h"

class ShipSpawner : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> Path;
  engine::Ref<engine::GameObject> ShipRed, ShipBlue, ShipGreen, ShipYellow;
  std::vector<engine::Ref<engine::GameObject>> Ships;
  float startWait = 0;
  float spawnWait = 0;
  float waveWait = 0;
  float MinValue = 0, MaxValue = 0;

  void Start() override;

 private:
  engine::Routine SpawnShips();
};
