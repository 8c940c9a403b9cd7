/*
 * Tracks a battle's goal in one of three forms: bombs set and the exit reached, all enemies
 * killed, or time survived. Init needs the loaded scene, where the bomb quest finds its exit and
 * its spots. DoLogic then sets questCompleted for the bomb and kill quests, and GetQuestInfo turns
 * the progress into text.
 */
#include "arena/core/Quest.h"

#include <cstdio>

#include "arena/core/BombSpot.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"

namespace Dunmarsh {

namespace {
const char* TypeName(QuestType t) {
  switch (t) {
    case QuestType::Bomb:
      return "Bomb";
    case QuestType::KillAll:
      return "KillAll";
    default:
      return "Survival";
  }
}
}  // namespace

void Quest::Init() {
  questCompleted = false;
  gameScene = GameApp::GetInstance()->GetGameScene();
}

void BombQuest::Init() {
  Quest::Init();
  if (engine::GameObject* exit = engine::GameObject::Find("Exit")) {
    exitPosition = exit->transform()->position();
    if (engine::Transform* glow = exit->transform()->Find("glow")) {
      exitGlowRenderer = glow->gameObject()->GetComponent<engine::Renderer>();
      if (exitGlowRenderer) exitGlowRenderer->SetEnabled(false);
    }
  }
  questType = QuestType::Bomb;
  // The total is fixed here, so the bomb spots must be in the scene by now.
  bombTotal = bombLeft = gameScene ? static_cast<int>(gameScene->GetBombSpots().size()) : 0;
}

void BombQuest::DoLogic() {
  if (!bombCompleted || !gameScene) return;
  Player* p = gameScene->GetPlayer();
  engine::Transform* t = p ? p->GetTransform() : nullptr;
  if (t && (t->position() - exitPosition).sqrMagnitude() < radius * radius) questCompleted = true;
}

// Recounts the spots on each call, so repeated calls do no harm: 3 spots with 2 installed leave 1.
// With no spots at all, the first call completes the bomb part.
void BombQuest::CheckAllBombComplete() {
  int installed = 0;
  if (gameScene)
    for (const auto& spot : gameScene->GetBombSpots())
      if (spot->GetSpotState() == BombSpotState::Installed) ++installed;
  bombLeft = bombTotal - installed;
  if (bombLeft == 0) {
    bombCompleted = true;
    if (exitGlowRenderer) exitGlowRenderer->SetEnabled(true);
  }
}

std::string BombQuest::GetQuestInfo() const {
  if (questCompleted) return "Mission Complete";
  if (bombCompleted) return "Mission: Bomb Complete, Get to The Exit!";
  return std::string("Mission: ") + TypeName(questType) + " " + std::to_string(bombLeft) + "/" +
         std::to_string(bombTotal);
}

void KillAllQuest::Init() {
  Quest::Init();
  questType = QuestType::KillAll;
}

void KillAllQuest::DoLogic() {
  if (!gameScene) return;
  enemyLeft = gameScene->EnemyNum();
  // An empty arena isn't enough, as the triggers may still have enemies to spawn.
  if (enemyLeft == 0 && gameScene->TriggersAllMaxSpawned()) questCompleted = true;
}

std::string KillAllQuest::GetQuestInfo() const {
  if (questCompleted) return "Mission Complete";
  return "Mission: Kill Them All  " + (enemyLeft < 10 ? std::to_string(enemyLeft) : std::string("???"));
}

void SurvivalQuest::Init() {
  Quest::Init();
  questType = QuestType::Survival;
  startedTime = engine::Time::time();
}

std::string SurvivalQuest::GetQuestInfo() const {
  char text[32];
  // For example, 125 seconds gives "02:05".
  std::snprintf(text, sizeof text, "%02d:%02d", timeSurvive / 60, timeSurvive % 60);
  return text;
}

}  // namespace Dunmarsh
