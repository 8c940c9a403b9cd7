#pragma once
// The hazard-dodging match: groups of hazards are made one after another at one spawn place,
// each warning and then blowing up, ever faster; a player touching a blast is out and the
// last one standing wins. The first group always comes first, then the others in an order
// shuffled once per match, again and again.
#include <vector>

#include "engine/scene/Routine.h"
#include "party/hub/PartyGameController.h"

class BombGameController : public PartyGameController {
 public:
  static constexpr float kLifeStep = 0.15f;
  engine::Ref<engine::GameObject> FirstHazard;
  std::vector<engine::Ref<engine::GameObject>> Hazards;
  std::vector<engine::Ref<engine::GameObject>> someList;
  int HazartCount = 0;
  engine::Ref<engine::Transform> SpawnPosition;
  float spawnWait = 3;
  float startWait = 0;
  float waveWait = 0;

  BombGameController() { endRule = EndRule::LastStanding; }

  void Start() override;
  void StartGame() override;

  // Makes the next group and arms it; the template it took, if any.
  engine::GameObject* SpawnGroup();

 private:
  engine::Routine SpawnWaves();
};
