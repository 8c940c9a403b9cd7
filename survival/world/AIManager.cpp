/*
 * Lists are refreshed on demand: FindTargetTag marks a list as wanted, and Update refreshes the
 * marked lists and takes the mark off again. A tag that nobody asks for between two passes is
 * therefore skipped in the next one. The grid conversions number the cells along x first, then z.
 */
#include "survival/world/AIManager.h"

#include <cmath>

#include "engine/core/Clock.h"

AIManager::AIManager(const AIManager& other)
    : Behaviour(other),
      UpdateInterval(other.UpdateInterval),
      PlayerTag(other.PlayerTag),
      scaleSize(other.scaleSize),
      MapOffset(other.MapOffset),
      MapSize(other.MapSize) {}

TargetCollector* AIManager::FindTargetTag(const std::string& tag) {
  auto found = TargetList.find(tag);
  if (found == TargetList.end()) {
    TargetList.emplace(tag, std::make_unique<TargetCollector>(tag));
    return nullptr;
  }
  found->second->IsActive = true;
  return found->second.get();
}

bool AIManager::IsPlayerAround(const engine::Vector3& position, float distance) {
  TargetCollector* players = FindTargetTag(PlayerTag);
  // The first question for a tag gets no list, so the answer is false even with a player close by.
  if (!players) return false;
  for (const auto& target : players->Targets)
    if (target && (target->transform()->position() - position).magnitude() <= distance) return true;
  return false;
}

void AIManager::Clear() {
  for (auto& [tag, collector] : TargetList) collector->Clear();
  TargetList.clear();
}

engine::Vector3 AIManager::GetPositionFromIndex(int index) const {
  const int size = static_cast<int>(MapSize);
  if (size <= 0) return MapOffset;
  // With MapSize 5 and scaleSize 10, index 7 is column 2, row 1: MapOffset plus (20, 0, 10).
  return MapOffset + engine::Vector3(static_cast<float>(index % size), 0, static_cast<float>(index / size)) * scaleSize;
}

int AIManager::GetIndexFromPosition(const engine::Vector3& pos) const {
  const engine::Vector3 cell = (pos - MapOffset) / scaleSize;
  // Rounding down, not towards zero, keeps a position just below MapOffset out of cell 0.
  return static_cast<int>(std::floor(cell.z)) * static_cast<int>(MapSize) + static_cast<int>(std::floor(cell.x));
}

void AIManager::Update() {
  const float now = engine::Time::time();
  if (now - timeTmp <= UpdateInterval) return;
  TargetTypeCount = 0;
  for (auto& [tag, collector] : TargetList) {
    if (!collector->IsActive) continue;
    collector->SetTarget(tag);
    collector->IsActive = false;
    ++TargetTypeCount;
  }
  timeTmp = now;
}
