#pragma once
// The world state of a survival scene shared over the network, on the per-game network object:
// the time of day (the server's day cycle leads, every side follows) and the felled trees.
#include <string>

#include "engine/net/NetworkBehaviour.h"
#include "survival/manage/DayNightCycle.h"
#include "survival/manage/TreesManager.h"

class EnvironmentManager : public engine::NetworkBehaviour {
 public:
  EnvironmentManager() = default;
  EnvironmentManager(const EnvironmentManager&) = default;

  engine::Ref<DayNightCycle> dayNight;
  engine::Ref<TreesManager> Trees;
  engine::SyncVar<float> dayTimeSync{this, 0.0f};
  engine::SyncVar<std::string> TreesCutData{this, std::string(), &EnvironmentManager::OnTreesChanged};

  void Start() override;
  void Update() override;
  // Server only: publishes the felled trees.
  void UpdateTrees(const std::string& treecutdata);
  void OnTreesChanged(const std::string& treecutdata);
  void OnStartClient() override;
  void OnStartLocalPlayer() override;
};
