#pragma once
// The day of waves: one timed routine per battle that plays the day's spawn plan (waves of
// rounds of spawn orders at graves and doors), holds back while the enemy limit is reached,
// waits for each wave to be cleared and, after the last, wins the day and leads to the hub.
#include <vector>

#include "arena/core/ArenaTypes.h"
#include "arena/core/GameParametersXML.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

namespace Dunmarsh {
class GameScene;
class Player;
}  // namespace Dunmarsh

class ArenaTriggerFromConfigScript : public engine::Behaviour {
 public:
  void Start() override;

  // Whether the index-th (from 0) of `count` enemies of one spawn order is an elite.
  static bool EliteSpawn(Dunmarsh::EnemyType kind, int count, int index);
  // The object tagged "Grave" nearest to `player` within a squared distance of 99,999, the first
  // found winning ties; failing that the nearest at any distance (null without graves).
  static engine::Transform* CalculateGravePosition(const engine::Transform* player);

  int WaveNum() const { return waveNum; }
  int RoundNum() const { return roundNum; }
  int CurrentDoorIndex() const { return currentDoorIndex; }
  float WaveStartTime() const { return waveStartTime; }
  int EnemyLimit() const { return enemyLimit; }
  const SpawnConfig& Plan() const { return spawnConfigInfo; }
  // True once the win sequence has begun.
  bool DayWon() const { return dayWon; }

 private:
  engine::Routine Day();
  engine::Routine WinSequence();
  // One spawn order: n enemies of one kind at a grave or a door.
  void SpawnOne(const EnemyInfo& order, bool elite, const engine::Transform* grave);

  Dunmarsh::Player* player = nullptr;
  Dunmarsh::GameScene* gameScene = nullptr;
  std::vector<engine::Ref<engine::GameObject>> doors;
  int waveNum = 0;
  int roundNum = 0;
  int currentDoorIndex = 0;
  int doorCount = 0;
  float waveStartTime = 0;
  int enemyLimit = 0;
  bool dayWon = false;
  SpawnConfig spawnConfigInfo;
};
