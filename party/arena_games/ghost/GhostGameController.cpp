#include "party/arena_games/ghost/GhostGameController.h"

#include "engine/prefs/Prefs.h"

void GhostGameController::StartGame() {
  if (!GhostObject.empty() && GhostObject[0]) GhostObject[0]->SetActive(true);
  PartyGameController::StartGame();
}

bool GhostGameController::IsBotSeat(int seat) {
  SeatPlan plan = PartyRules::PlanSeats(engine::Prefs::GetInt("PlayerNumers"), engine::Prefs::GetInt("NeedBot"));
  return seat >= 0 && seat < kPartySeats && plan.bot[static_cast<size_t>(seat)];
}
