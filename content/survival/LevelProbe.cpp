#include "content/survival/LevelProbe.h"

#include <cmath>

#include "engine/core/Trace.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/AfterDeadHUD.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace content {

void LevelProbe::Update() {
  if (!engine::Trace::Enabled()) return;
  // A later scene's copy of the manager object lives one frame: only the kept one traces.
  GameManager* manager = GameManager::Instance();
  auto* hud = GetComponent<PlayerHUDCanvas>();
  if (!hud || !manager || manager->gameObject() != gameObject()) return;
  using engine::Prefs;
  const int mode = Prefs::GetInt("LevelMode", 0);
  const int level = PlayerHUDCanvas::LevelShown(mode);
  const int goal = mode == 0 ? hud->CurrentEnemyNum : mode == 1 ? PlayerHUDCanvas::GoalAt(hud->NeedSurvivalTime, level) : 0;
  const int left = mode == 1 ? static_cast<int>(std::ceil(hud->CurrentTimeNum)) : 0;
  std::string offer;
  if (PanelInstance* page = hud->FindPage("Afterdead"); page && page->gameObject()->activeInHierarchy())
    if (auto* panel = page->GetComponent<AfterDeadHUD>())
      offer = panel->SpawnButton && panel->SpawnButton->activeSelf() ? "revive" : "back";
  const std::string levels =
      std::to_string(Prefs::GetInt("LevelMode0", 1)) + "," + std::to_string(Prefs::GetInt("LevelMode1", 1));
  const bool won = hud->IsPanelOpened("WInGameMenu");
  const int kills = Prefs::GetInt("KillEnemyNum", 0);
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
