#pragma once
// A place where the player installs a bomb for a BombQuest; an enemy coming near during the
// installation cancels it.
#include "engine/scene/GameObjectCore.h"

namespace Dunmarsh {

class GameScene;

enum class BombSpotState { UnInstalled = 0, Installing = 1, Installed = 2 };

class BombSpot {
 public:
  explicit BombSpot(engine::GameObject* spotObject = nullptr) : bombSpotObj(spotObject) {}

  void Init();
  BombSpotState GetSpotState() const { return bss; }
  // While uninstalled: whether the player stands within spotRadius.
  bool CheckInSpot() const;
  void Install();
  bool isInstalling() const { return bss == BombSpotState::Installing; }
  float GetInstallingProgress() const;
  // While installing: done after installTimeTakes, or cancelled by a living enemy nearby.
  void DoLogic();

  float spotRadius = 5;
  float installTimeTakes = 5;

 private:
  GameScene* gameScene = nullptr;
  engine::Ref<engine::GameObject> bombSpotObj;
  engine::Ref<engine::Transform> spotTransform;
  float lastInstallTime = 0;
  BombSpotState bss = BombSpotState::UnInstalled;
};

}  // namespace Dunmarsh
