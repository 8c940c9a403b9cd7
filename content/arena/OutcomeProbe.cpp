/*
 * Samples the running battle every frame and reports from the copies when the probe is destroyed,
 * because the scene may no longer be there to ask by then.
 */
#include "content/arena/OutcomeProbe.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "engine/core/Trace.h"

namespace content {

void ArenaOutcomeProbe::Update() {
  if (!engine::Trace::Enabled()) return;
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  Dunmarsh::GameScene* scene = app ? app->GetGameScene() : nullptr;
  if (!scene) return;
  // The day is kept from the first sample only. The level number may move on before the report,
  // which gives the later value separately as saved_day.
  if (!seen_) day_ = app->GetGameState().GetLevelNum();
  seen_ = true;
  state_ = static_cast<int>(scene->PlayingState());
  killed_ = scene->GetKilled();
  cash_ = app->GetGameState().GetCash();
}

void ArenaOutcomeProbe::OnDestroy() {
  using Dunmarsh::PlayingState;
  const auto state = static_cast<PlayingState>(state_);
  // quitting_ and a state still at GamePlaying both mean the day has no outcome.
  if (!seen_ || quitting_ || state == PlayingState::GamePlaying || !engine::Trace::Enabled()) return;
  // A state that is neither a win nor a loss counts as "quit".
  const char* result = state == PlayingState::GameWin ? "won" : state == PlayingState::GameLose ? "lost" : "quit";
  engine::TraceEvent e("outcome");
  e.Str("game", "arena").Int("day", day_).Str("result", result).Int("killed", killed_).Int("cash", cash_);
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  if (app && Dunmarsh::GameApp::SaveFileExists())
    e.Str("saved", "MySavedGame.game").Int("saved_day", app->GetGameState().GetLevelNum());
  else
    e.Str("saved", "");
  engine::Trace::Emit(e);
}

}  // namespace content
