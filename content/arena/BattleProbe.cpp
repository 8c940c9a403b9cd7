/*
 * Samples the running battle and sends one "battle" event to the trace, at most once per interval.
 * It only reads from the game's singleton and its scene, and sends nothing until a player with a
 * body exists.
 */
#include "content/arena/BattleProbe.h"

#include <cmath>
#include <limits>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "engine/core/Clock.h"
#include "engine/core/Trace.h"

namespace content {

void BattleProbe::Update() {
  if (!engine::Trace::Enabled() || engine::Time::time() - lastTime < interval) return;
  // Set before the player is looked up, so a frame without a player also uses up the interval.
  lastTime = engine::Time::time();
  Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  Dunmarsh::Player* player = scene ? scene->GetPlayer() : nullptr;
  engine::Transform* body = player ? player->GetTransform() : nullptr;
  if (!body) return;
  engine::Vector3 p = body->position();
  float nearest = std::numeric_limits<float>::infinity();
  int alive = 0;
  for (const auto& [key, enemy] : scene->GetEnemies()) {
    // An enemy with no HP left may still be listed; it counts neither as alive nor as nearest.
    if (enemy->HP() <= 0) continue;
    ++alive;
    nearest = std::min(nearest, engine::Vector3::Distance(enemy->GetPosition(), p));
  }
  engine::TraceEvent e("battle");
  e.Num("x", std::round(static_cast<double>(p.x) * 100) / 100).Num("z", std::round(static_cast<double>(p.z) * 100) / 100).Num("hp", player->GetHp()).Int("enemies", alive);
  // With nobody alive, nearest is still infinity, so the field is left out.
  if (alive > 0) e.Num("nearest", std::round(static_cast<double>(nearest) * 100) / 100);
  e.Int("killed", scene->GetKilled());
  if (Dunmarsh::PlayerState* state = player->GetState()) e.Str("state", state->Name());
  e.Int("shots", player->ShotsFired());
  e.Int("cash", Dunmarsh::GameApp::GetInstance()->GetGameState().GetCash());
  e.Int("playing", static_cast<int>(scene->PlayingState()));
  engine::Trace::Emit(e);
}

}  // namespace content
