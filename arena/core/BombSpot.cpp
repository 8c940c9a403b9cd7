/*
 * Runs the installation of one bomb as a small state machine. Init must come first, since the
 * distance checks need the scene and the spot's transform. Install starts the clock, and DoLogic
 * ends in Installed or falls back to UnInstalled.
 */
#include "arena/core/BombSpot.h"

#include "arena/core/EnemyState.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/Quest.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

namespace Dunmarsh {

void BombSpot::Init() {
  spotTransform = bombSpotObj ? bombSpotObj->transform() : nullptr;
  gameScene = GameApp::GetInstance()->GetGameScene();
}

bool BombSpot::CheckInSpot() const {
  if (bss != BombSpotState::UnInstalled || !gameScene || !spotTransform) return false;
  Player* p = gameScene->GetPlayer();
  engine::Transform* t = p ? p->GetTransform() : nullptr;
  return t && (t->position() - spotTransform->position()).sqrMagnitude() < spotRadius * spotRadius;
}

// Tests neither state nor distance, so callers check CheckInSpot first; a second call restarts the
// clock.
void BombSpot::Install() {
  bss = BombSpotState::Installing;
  lastInstallTime = engine::Time::time();
}

// Started at 10 with 5 s to take, it reads 0.5 at 12.5. It is not clamped and means something only
// while installing.
float BombSpot::GetInstallingProgress() const { return (engine::Time::time() - lastInstallTime) / installTimeTakes; }

void BombSpot::DoLogic() {
  if (bss != BombSpotState::Installing) return;
  // Completion is tested before the enemies, so one arriving on the finishing frame cannot cancel.
  if (engine::Time::time() - lastInstallTime > installTimeTakes) {
    bss = BombSpotState::Installed;
    if (engine::Transform* glow = bombSpotObj ? bombSpotObj->transform()->Find("glow") : nullptr)
      if (auto* r = glow->gameObject()->GetComponent<engine::Renderer>()) r->SetEnabled(true);
    if (auto* bombQuest = gameScene ? dynamic_cast<BombQuest*>(gameScene->GetQuest()) : nullptr)
      bombQuest->CheckAllBombComplete();
    return;
  }
  if (!gameScene || !spotTransform) return;
  for (const auto& [key, enemy] : gameScene->GetEnemies()) {
    if (enemy->GetState() == Enemy::DEAD_STATE) continue;
    if ((enemy->GetPosition() - spotTransform->position()).sqrMagnitude() < spotRadius * spotRadius) {
      bss = BombSpotState::UnInstalled;
      return;
    }
  }
}

}  // namespace Dunmarsh
