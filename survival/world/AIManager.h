#pragma once
// The scene's lists of tagged objects for the AI brains: one list per tag that someone asks
// for, refreshed every UpdateInterval, so that the brains need not search the scene themselves.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "survival/world/TargetCollector.h"

class AIManager : public engine::Behaviour {
 public:
  std::map<std::string, std::unique_ptr<TargetCollector>> TargetList;
  int32_t TargetTypeCount = 0;  // tags refreshed in the last pass
  float UpdateInterval = 0.1f;
  float timeTmp = 0;
  std::string PlayerTag = "Player";
  float scaleSize = 10;
  engine::Vector3 MapOffset;
  float MapSize = 0;

  AIManager() = default;
  AIManager(const AIManager& other);

  // The list of that tag, marked wanted. A tag asked for the first time is gathered now and
  // answered from the next call on (nothing this time).
  TargetCollector* FindTargetTag(const std::string& tag);
  // Whether an object tagged PlayerTag lies within distance of position.
  bool IsPlayerAround(const engine::Vector3& position, float distance);
  // Forgets every list (a game was left).
  void Clear();
  // Conversions between a cell of the square map grid and a world position.
  engine::Vector3 GetPositionFromIndex(int index) const;
  int GetIndexFromPosition(const engine::Vector3& pos) const;

  void Update() override;
};
