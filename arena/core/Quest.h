#pragma once
// The mission model of a battle. A battle holds at most one quest and no battle makes one so
// far: a day is won by clearing its waves.
#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace Dunmarsh {

class GameScene;

enum class QuestType { Bomb = 0, KillAll = 1, Survival = 2 };

class Quest {
 public:
  virtual ~Quest() = default;
  virtual void Init();
  virtual void DoLogic() {}
  // The mission text.
  virtual std::string GetQuestInfo() const = 0;

  QuestType GetQuestType() const { return questType; }
  bool QuestCompleted() const { return questCompleted; }

 protected:
  bool questCompleted = false;
  QuestType questType = QuestType::Bomb;
  GameScene* gameScene = nullptr;  // the battle of Init, which owns the quest
};

// Install a bomb at every bomb spot, then reach the exit.
class BombQuest : public Quest {
 public:
  void Init() override;
  void DoLogic() override;
  std::string GetQuestInfo() const override;
  // Counts the spots still to install; at 0 the exit glows.
  void CheckAllBombComplete();
  bool BombCompleted() const { return bombCompleted; }
  int BombLeft() const { return bombLeft; }
  float radius = 2;

 private:
  bool bombCompleted = false;
  engine::Vector3 exitPosition;
  engine::Ref<engine::Renderer> exitGlowRenderer;
  int bombTotal = 0;
  int bombLeft = 0;
};

// Kill every enemy once the triggers have spawned their maximum.
class KillAllQuest : public Quest {
 public:
  void Init() override;
  void DoLogic() override;
  std::string GetQuestInfo() const override;

 private:
  int enemyLeft = 0;
};

// Survive for a time.
class SurvivalQuest : public Quest {
 public:
  void Init() override;
  std::string GetQuestInfo() const override;
  int timeSurvive = 0;  // seconds

 private:
  float startedTime = 0;
};

}  // namespace Dunmarsh
