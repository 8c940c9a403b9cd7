#pragma once
// One battle: the player, the camera, the table of live enemies, the pools, the scene's loop
// points and crates, the playing state, the counters and the day's difficulty factors.
// GameApp::CreateScene makes one when a battle scene starts; GameScript steps it every frame.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arena/core/ArenaTypes.h"
#include "arena/core/Enemy.h"
#include "arena/core/ObjectPool.h"
#include "arena/core/Player.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

class BaseCameraScript;
class TriggerScript;

namespace Dunmarsh {

class Quest;
class BombSpot;
class Weapon;

class GameScene {
 public:
  // The live enemies by object name ("E_" + number). The scene owns them.
  using EnemyTable = std::map<std::string, std::unique_ptr<Enemy>>;

  GameScene();
  virtual ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  // Builds the battle of map `index` (the scene's build index minus 1): scene data, pools,
  // camera, player, enemy table, ambient light.
  virtual void Init(int index);
  // One battle step: the player, every enemy over a snapshot of the table's keys (an enemy may
  // remove itself), then the pools' expiry.
  virtual void DoLogic(float deltaTime);
  // The day's factors: k = (day - 1) / 3; damage 1 + 0.1k, health 1.3^k from day 4, cash 1 + 0.05k.
  void CalculateDifficultyFactor(int day);

  float GetDifficultyDamageFactor() const { return difficultyDamageFactor; }
  void SetDifficultyDamageFactor(float v) { difficultyDamageFactor = v; }
  float GetDifficultyHpFactor() const { return difficultyHpFactor; }
  void SetDifficultyHpFactor(float v) { difficultyHpFactor = v; }
  float GetDifficultyCashDropFactor() const { return difficultyCashDropFactor; }
  void SetDifficultyCashDropFactor(float v) { difficultyCashDropFactor = v; }

  Player* GetPlayer() const { return player.get(); }
  void SetPlayer(std::unique_ptr<Player> p) { player = std::move(p); }
  BaseCameraScript* GetCamera() const;
  EnemyTable& GetEnemies() { return enemyList; }
  // The enemy under that key, or null.
  Enemy* GetEnemyByID(const std::string& id) const;
  // Adds an enemy under its name (replacing one of the same name).
  void AddEnemy(std::unique_ptr<Enemy> enemy);
  // Drops the enemy under that key; safe during that enemy's own step.
  void RemoveEnemy(const std::string& id);
  const std::vector<engine::Vector3>& GetPath() const { return path; }
  // The crates found at Init or the last refresh; entries read empty once a crate is gone.
  const std::vector<engine::Ref<engine::GameObject>>& GetWoodBoxes() const { return woodboxList; }
  Quest* GetQuest() const { return quest.get(); }
  int GetInfectionRate() const { return infectionRate; }
  // None in any battle so far; the player's bomb-spot check walks it.
  std::vector<std::unique_ptr<BombSpot>>& GetBombSpots() { return bombSpots; }

  ObjectPool& HitBloodObjectPool() { return hitBloodObjectPool; }
  ObjectPool& GetDeadBodyPool(Dunmarsh::EnemyType type) { return deadBodyObjectPool[static_cast<size_t>(type)]; }
  ObjectPool& GetEnemyPool(Dunmarsh::EnemyType type) { return enemyObjectPool[static_cast<size_t>(type)]; }

  int IncreaseKills() { return ++killed; }
  int GetKilled() const { return killed; }
  void SetKilled(int v) { killed = v; }
  int EnemyNum() const { return enemyNum; }
  void ModifyEnemyNum(int n) { enemyNum += n; }
  int GetNextEnemyID() { return ++enemyID; }

  void AddTrigger(TriggerScript* trigger);
  // False without triggers; else whether every trigger spawned its maximum.
  bool TriggersAllMaxSpawned() const;
  // Copies the registry's crate template and collects the objects tagged "WoodBox" again.
  void RefreshWoodBoxes();

  Dunmarsh::PlayingState PlayingState() const { return playingState; }
  void SetPlayingState(Dunmarsh::PlayingState s) { playingState = s; }
  Weapon* BonusWeapon() const { return bonusWeapon; }
  void SetBonusWeapon(Weapon* w) { bonusWeapon = w; }
  // The day's trigger (an ArenaTriggerFromConfigScript), set by the trigger itself.
  engine::Behaviour* ArenaTrigger() const { return arenaTrigger.get(); }
  void SetArenaTrigger(engine::Behaviour* trigger) { arenaTrigger = trigger; }
  int GetLevelIndex() const { return levelIndex; }

  // Adds the legacy network view and the view script to the player's object.
  void AddNetworkComponents();

 protected:
  void CollectWoodBoxes();

  std::unique_ptr<Player> player;
  engine::Ref<BaseCameraScript> camera;
  EnemyTable enemyList;
  std::unique_ptr<Quest> quest;
  std::vector<engine::Ref<TriggerScript>> triggerList;
  std::vector<engine::Ref<engine::GameObject>> woodboxList;
  std::vector<engine::Vector3> path;
  std::vector<std::unique_ptr<BombSpot>> bombSpots;
  ObjectPool hitBloodObjectPool;
  std::array<ObjectPool, kEnemyTypeCount> deadBodyObjectPool;
  std::array<ObjectPool, kEnemyTypeCount> enemyObjectPool;
  Weapon* bonusWeapon = nullptr;  // owned by the game state
  int enemyNum = 0;
  Dunmarsh::PlayingState playingState = Dunmarsh::PlayingState::GamePlaying;
  float difficultyDamageFactor = 1;
  float difficultyHpFactor = 1;
  float difficultyCashDropFactor = 1;
  int killed = 0;
  int enemyID = 0;
  int infectionRate = 0;
  int levelIndex = 0;
  engine::Ref<engine::Behaviour> arenaTrigger;
  // Enemies that removed themselves during a step, freed when the step ends.
  std::vector<std::unique_ptr<Enemy>> retired;
};

}  // namespace Dunmarsh
