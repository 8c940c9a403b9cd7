/*
 * Turns hits into felled trees and keeps terrain, trunk colliders and published list in step. On
 * the server a hit passes from OnHit through Cuttree to LoggerApplyDamage; a felled tree is
 * listed, ApplyRemoved rebuilds the terrain from the backup, and the list goes out as text.
 * UpdateRemovedTrees turns such text back into the list. RemovedIndexList, Loggers and trunks_
 * share the indices of treesBackup, so its order must not change.
 */
#include "survival/manage/TreesManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/EnvironmentManager.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/NetworkSyncObject.h"

using engine::Vector3;

namespace {

// The environment manager of the per-game network object when this side is the server.
EnvironmentManager* ServerEnvironment() {
  // Null on a client or without a network object, so a caller's null test is also its server
  // check.
  NetworkSyncObject* sync = Bastio::NetworkObject();
  if (!sync) return nullptr;
  auto* env = sync->GetComponent<EnvironmentManager>();
  return env && env->isServer() ? env : nullptr;
}

}  // namespace

void TreesManager::Awake() {
  if (!terrain) terrain = engine::Terrain::activeTerrain();
  if (terrain && terrain->terrainData) {
    data_ = terrain->terrainData;
    // The copy must come before the first ApplyRemoved, which overwrites the terrain's own list.
    treesBackup = data_->treeInstances;
    backedUp_ = true;
    BuildTrunks();
  }
}

void TreesManager::BuildTrunks() {
  const Vector3 origin = terrain->GetPosition();
  for (const engine::TreeInstance& tree : treesBackup) {
    auto* trunk = gameObject()->AddComponent<engine::CapsuleCollider>();
    // Tree positions are fractions of the terrain's size: 0.5 on a terrain 200 wide lies 100 from
    // its origin.
    const Vector3 base = Vector3::Scale(tree.position, data_->size) + origin;
    // A capsule is placed by its middle, so a trunk 4 high is centred 2 above its base, in this
    // object's local space.
    trunk->center = transform()->InverseTransformPoint(base + Vector3(0, TrunkHeight / 2, 0));
    trunk->radius = TrunkRadius;
    trunk->height = TrunkHeight;
    // Backup order is kept, so trunks_[i] belongs to treesBackup[i].
    trunks_.emplace_back(trunk);
  }
}

void TreesManager::Start() {
  // A second try for a terrain that was not ready at Awake.
  if (!backedUp_) Awake();
  timeTemp = engine::Time::time();
}

engine::TerrainData* TreesManager::Data() const { return data_.get(); }

void TreesManager::Update() {
  hited = false;
  if (engine::Time::time() >= timeTemp + ResetTime) {
    if (EnvironmentManager* env = ServerEnvironment()) {
      // The reset comes first so that the list published next names no tree.
      ResetTrees();
      env->UpdateTrees(GetRemovedTrees());
    }
    timeTemp = engine::Time::time();
  }
}

void TreesManager::OnHit(DamagePackage dm) {
  // Update clears this flag each frame, so one hit between two updates counts and further ones are
  // dropped.
  if (hited) return;
  hited = true;
  if (!ServerEnvironment()) return;
  Cuttree(dm.Position, dm.Damage);
}

void TreesManager::Cuttree(const Vector3& position, int damage) {
  engine::TerrainData* data = Data();
  if (!data || !terrain) return;
  const Vector3 origin = terrain->GetPosition();
  for (int i = 0; i < static_cast<int>(treesBackup.size()); ++i) {
    if (IsRemoved(i)) continue;
    Vector3 world = Vector3::Scale(treesBackup[i].position, data->size) + origin;
    // Taking the hit's height makes the distance purely horizontal: a blow 3 units up the trunk
    // counts like one at its foot.
    world.y = position.y;
    if (Vector3::Distance(world, position) >= BlastArea) continue;
    // A tree that survives does not end the loop: each standing tree in reach takes the damage
    // until one falls.
    if (LoggerApplyDamage(damage, i)) {
      Drop(position);
      RemovedIndexList.push_back(i);
      SendARemovedTree(i);
      return;
    }
  }
}

void TreesManager::Drop(const Vector3& position) {
  if (!WoodDrop) return;
  GameNetwork* network = Bastio::gameNetwork.get();
  for (int i = 0; i < DropNum; ++i) {
    Vector3 point = position + Vector3(engine::Random::RangeF(-DropArea, DropArea), 0,
                                       engine::Random::RangeF(-DropArea, DropArea));
    // The ray starts at the hit's height; where it finds nothing below, the piece stays at that
    // height.
    point = DetectGround(point);
    if (network) network->RequestSpawnObject(WoodDrop.get(), point, WoodDrop->transform()->rotation());
  }
}

// The pointer leads into Loggers, so it must not be kept once that list changes.
Logger* TreesManager::LoggerChecker(int index) {
  for (Logger& logger : Loggers)
    if (logger.index == index) return &logger;
  return nullptr;
}

bool TreesManager::LoggerApplyDamage(int damage, int index) {
  Logger* logger = LoggerChecker(index);
  if (!logger) {
    // The first hit does no damage. With TreeHP 200 and hits of 50, the first registers the tree
    // and the fifth brings it to 0 and fells it.
    Loggers.push_back(Logger{index, TreeHP});
    return false;
  }
  logger->HP -= damage;
  return logger->HP <= 0;
}

void TreesManager::SendARemovedTree(int index) {
  EnvironmentManager* env = ServerEnvironment();
  if (!env) return;
  RemoveATrees(index);
  env->UpdateTrees(GetRemovedTrees());
}

std::string TreesManager::GetRemovedTrees() const {
  std::string text;
  // The last index gets a comma too: trees 3 and 17 give "3,17,".
  for (int32_t index : RemovedIndexList) text += std::to_string(index) + ",";
  return text;
}

void TreesManager::UpdateRemovedTrees(const std::string& indexremoved) {
  RemovedIndexList.clear();
  size_t start = 0;
  // For "3,17," this reads 3, 17 and an empty last piece, which is skipped; then start passes the
  // size and the loop ends.
  while (start <= indexremoved.size()) {
    size_t end = indexremoved.find(',', start);
    if (end == std::string::npos) end = indexremoved.size();
    int32_t value = 0;
    const char* first = indexremoved.data() + start;
    const char* last = indexremoved.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // A bad entry, or an index of no loaded tree, is skipped.
    if (first != last && ec == std::errc() && ptr == last && value >= 0 &&
        value < static_cast<int32_t>(treesBackup.size()) && !IsRemoved(value))
      RemovedIndexList.push_back(value);
    start = end + 1;
  }
  // A tree that grew back starts whole again.
  std::erase_if(Loggers, [this](const Logger& l) { return IsRemoved(l.index); });
  ApplyRemoved();
}

void TreesManager::RemoveATrees(int index) {
  if (index >= 0 && index < static_cast<int>(treesBackup.size()) && !IsRemoved(index)) RemovedIndexList.push_back(index);
  // Rebuilds even when nothing was added here, because Cuttree lists the tree before its call
  // arrives.
  ApplyRemoved();
}

void TreesManager::ResetTrees() {
  RemovedIndexList.clear();
  Loggers.clear();
  if (backedUp_) ApplyRemoved();
}

void TreesManager::OnClientStart() {
  if (EnvironmentManager* env = ServerEnvironment()) env->UpdateTrees(GetRemovedTrees());
}

Vector3 TreesManager::DetectGround(const Vector3& position) const {
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(position, Vector3::down(), &hit, 1000)) return hit.point;
  return position;
}

bool TreesManager::IsRemoved(int index) const {
  return std::find(RemovedIndexList.begin(), RemovedIndexList.end(), index) != RemovedIndexList.end();
}

void TreesManager::ApplyRemoved() {
  engine::TerrainData* data = Data();
  // Without a backup the rebuild would replace the terrain's trees with an empty list.
  if (!data || !backedUp_) return;
  std::vector<engine::TreeInstance> trees;
  trees.reserve(treesBackup.size());
  for (int i = 0; i < static_cast<int>(treesBackup.size()); ++i)
    if (!IsRemoved(i)) trees.push_back(treesBackup[i]);
  data->treeInstances = std::move(trees);
  // Trunks are switched off rather than destroyed, so trees that grow back regain them.
  for (int i = 0; i < static_cast<int>(trunks_.size()); ++i)
    if (engine::CapsuleCollider* trunk = trunks_[i].get()) trunk->SetEnabled(!IsRemoved(i));
}
