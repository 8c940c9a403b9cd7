/*
 * Follows one level from start to end on top of a per-frame snapshot of the HUD, the preferences
 * and the active scene. A non-empty world_ means a level is being followed, and Outcome closes it
 * with the mode and level kept from its start. Snapshots go through trace_, which drops repeats;
 * outcomes are emitted directly, and ended_ holds them to one per level.
 */
#include "content/survival/LevelProbe.h"

#include <cmath>

#include "engine/core/Trace.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/AfterDeadHUD.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace content {

void LevelProbe::Outcome(const char* result) {
  ended_ = true;
  engine::TraceEvent e("outcome");
  e.Str("game", "survival").Int("mode", mode_).Int("level", level_).Str("result", result).Int("kills", kills_);
  // A won level unlocks the next one: what the preferences now hold for both lists.
  e.Int("saved_level0", engine::Prefs::GetInt("LevelMode0", 1)).Int("saved_level1", engine::Prefs::GetInt("LevelMode1", 1));
  engine::Trace::Emit(e);
}

void LevelProbe::Update() {
  if (!engine::Trace::Enabled()) return;
  // A later scene's copy of the manager object lives one frame: only the kept one traces.
  GameManager* manager = GameManager::Instance();
  auto* hud = GetComponent<PlayerHUDCanvas>();
  if (!hud || !manager || manager->gameObject() != gameObject()) return;
  const std::string& scene = engine::SceneManager::GetActiveSceneName();
  // This comes before the start check below, so a direct change from one world to another closes
  // the old level first and can open the new one in the same frame. dead_ and kills_ still hold
  // the values of the last frame in the old world.
  if (!world_.empty() && scene != world_) {
    if (!ended_) Outcome(dead_ ? "lost" : "quit");
    world_.clear();
  }
  const int mode = engine::Prefs::GetInt("LevelMode", 0);
  const int level = PlayerHUDCanvas::LevelShown(mode);
  if (world_.empty() && PlayerManager::Playing()) {
    world_ = scene;
    ended_ = dead_ = false;
    // The level being played: a win moves the shown level on to the next one.
    mode_ = mode;
    level_ = level;
  }
  using engine::Prefs;
  // Mode 0 aims at a number of enemies and mode 1 at a survival time for the level; other modes
  // trace 0.
  const int goal = mode == 0 ? hud->CurrentEnemyNum : mode == 1 ? PlayerHUDCanvas::GoalAt(hud->NeedSurvivalTime, level) : 0;
  // Rounded up, so 12.3 seconds left trace as 13. Whole seconds also keep the line from changing
  // every frame.
  const int left = mode == 1 ? static_cast<int>(std::ceil(hud->CurrentTimeNum)) : 0;
  std::string offer;
  if (PanelInstance* page = hud->FindPage("Afterdead"); page && page->gameObject()->activeInHierarchy())
    if (auto* panel = page->GetComponent<AfterDeadHUD>())
      offer = panel->SpawnButton && panel->SpawnButton->activeSelf() ? "revive" : "back";
  const std::string levels =
      std::to_string(Prefs::GetInt("LevelMode0", 1)) + "," + std::to_string(Prefs::GetInt("LevelMode1", 1));
  const bool won = hud->IsPanelOpened("WInGameMenu");
  const int kills = Prefs::GetInt("KillEnemyNum", 0);
  // Refreshed before Outcome, so a win reports this frame's kills. The win page stays open for
  // many frames, and ended_ lets the first one through and later keeps leaving the world from
  // counting as "quit".
  if (!world_.empty()) {
    kills_ = kills;
    dead_ = !offer.empty();
    if (won && !ended_) Outcome("won");
  }
  trace_.Emit(engine::TraceEvent("level")
                  .Int("mode", mode)
                  .Int("level", level)
                  .Int("goal", goal)
                  .Int("kills", kills)
                  .Int("left", left)
                  .Bool("won", won)
                  .Str("levels", levels)
                  .Str("offer", offer)
                  .Int("revives", MainMenuManager::reSpawn));
}

}  // namespace content
