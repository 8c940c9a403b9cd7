#pragma once
// The choppable trees of the scene's terrain. Trees are known by their index in the terrain's
// trees as loaded (kept in treesBackup); the felled ones are listed in RemovedIndexList and the
// terrain always holds the loaded trees minus the listed ones, on every side. Hits are handled
// on the server, which publishes the list through the environment manager; every ResetTime
// seconds the server lets all trees grow back. Each standing tree has a trunk collider on this
// object, so that hits on a tree reach OnHit here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TerrainData.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Terrain.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "survival/world/DamagePackage.h"

// A tree being chopped.
struct Logger {
  int32_t index = 0;  // the tree's index in the trees as loaded
  int32_t HP = 0;
};

class TreesManager : public engine::Behaviour {
  ENGINE_MESSAGES(TreesManager, engine::Behaviour, {"OnHit", &TreesManager::OnHit})

 public:
  int32_t TreeHP = 200;
  int32_t DropNum = 10;
  float DropArea = 3;
  engine::Ref<engine::Terrain> terrain;  // the scene's first terrain when not set
  float BlastArea = 0.5f;                // horizontal reach of a hit
  engine::Ref<engine::GameObject> WoodDrop;
  float ResetTime = 600;
  std::vector<int32_t> RemovedIndexList;
  std::vector<Logger> Loggers;
  std::vector<engine::TreeInstance> treesBackup;
  bool hited = false;
  float timeTemp = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override { ResetTrees(); }
  void OnDestroy() override { ResetTrees(); }

  void OnHit(DamagePackage dm);
  void Cuttree(const engine::Vector3& position, int damage);
  void Drop(const engine::Vector3& position);
  // The tree's logger, or null when the tree has not been hit yet.
  Logger* LoggerChecker(int index);
  // Returns whether the hit fells the tree; the first hit on a tree only registers it.
  bool LoggerApplyDamage(int damage, int index);
  void SendARemovedTree(int index);
  std::string GetRemovedTrees() const;
  void UpdateRemovedTrees(const std::string& indexremoved);
  // Takes one more tree off the terrain.
  void RemoveATrees(int index);
  void ResetTrees();
  void OnClientStart();
  engine::Vector3 DetectGround(const engine::Vector3& position) const;

  bool IsRemoved(int index) const;

  static constexpr float TrunkRadius = 0.3f;  // within BlastArea, so a hit on the bark reaches the tree
  static constexpr float TrunkHeight = 4;

 private:
  engine::TerrainData* Data() const;
  // Rebuilds the terrain's trees from the backup minus the removed ones.
  void ApplyRemoved();
  void BuildTrunks();
  std::vector<engine::Ref<engine::CapsuleCollider>> trunks_;  // one per tree as loaded
  bool backedUp_ = false;
  // Held so that the trees can be given back after the terrain object is gone.
  std::shared_ptr<engine::TerrainData> data_;
};
