#pragma once
// The ninja push game ("Ninja"): four ragdoll ninjas in 3D, last one standing. Rocket boxes
// come at free spawn points every 3.5 s while fewer than three are out; a ninja that takes
// one fires its rocket template.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"

class NinjaGameController : public PartyGameController {
  ENGINE_MESSAGES(NinjaGameController, PartyGameController, {"SpawnWaves", &NinjaGameController::SpawnWaves},
                  {"AddPoint", &NinjaGameController::AddPoint}, {"BoxGone", &NinjaGameController::BoxGone})

 public:
  static constexpr float kBoxWait = 3.5f;
  static constexpr int kMaxBoxes = 3;

  NinjaGameController() { endRule = EndRule::LastStanding; }

  std::vector<engine::Ref<engine::Transform>> Points;         // free spawn points
  std::vector<engine::Ref<engine::Transform>> SpawnPosition;  // every spawn point
  engine::Ref<engine::GameObject> RocketBox;                  // template
  std::shared_ptr<engine::AudioClip> SpawnSound;
  float RocketTimer = 0;
  int RocketBoxCount = 0;
  std::string PointName, AddNewName;

  // A box at a random free point, named after it; nothing when every point holds one.
  void SpawnWaves();
  // Frees the spawn point named AddNewName, unless it is free already.
  void AddPoint();
  // A box went (taken, or its lifetime over): one box fewer, its point free again.
  void BoxGone(const std::string& boxName);

  void FixedUpdate() override;
  void Update() override;
  void GameOver() override;
  void MainMenuButton() override;
};
