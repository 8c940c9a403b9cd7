/*
 * Counts play time on top of the base match and ends it at TimeLimit. Rank then chooses the
 * scoring: the base one for a normal end or for fewer than two survivors, TimeUpRanking for a
 * timeout with several. IsBotSeat reads the seat plan from the preference store at every call.
 */
#include "party/arena_games/ghost/GhostGameController.h"

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"

void GhostGameController::StartGame() {
  if (!GhostObject.empty() && GhostObject[0]) GhostObject[0]->SetActive(true);
  played_ = 0;
  PartyGameController::StartGame();
}

void GhostGameController::Update() {
  PartyGameController::Update();
  // Checked after the base update, so a match that ended there is not timed any further.
  if (!IsStart || IsGameOver) return;
  played_ += engine::Time::deltaTime();
  if (played_ < TimeLimit) return;
  std::erase_if(Players, [](const engine::Ref<engine::GameObject>& p) { return !p; });
  // Rank reads this flag and the pruned Players count, so both are settled before GameOver.
  timeUp_ = true;
  GameOver();
}

bool GhostGameController::IsBotSeat(int seat) {
  SeatPlan plan = PartyRules::PlanSeats(engine::Prefs::GetInt("PlayerNumers"), engine::Prefs::GetInt("NeedBot"));
  return seat >= 0 && seat < kPartySeats && plan.bot[static_cast<size_t>(seat)];
}

MatchPoints GhostGameController::TimeUpRanking(const std::vector<std::string>& survivors,
                                               const std::vector<std::string>& names, int playerNumers, int needBot) {
  MatchPoints result = PartyRules::EliminationRanking(std::nullopt, names, playerNumers, needBot);
  if (survivors.empty()) return result;
  // The survivors share the place after the last infected seat: its value is what the first
  // of them would get had it been infected next.
  std::vector<std::string> next = names;
  // With two infected and two left, the first survivor is ranked as the third to fall, and both
  // survivors get that value.
  next.push_back(survivors.front());
  int seat = PartyRules::SeatOfName(survivors.front());
  int shared = seat < 0 ? 0 : PartyRules::EliminationRanking(std::nullopt, next, playerNumers, needBot).points[seat];
  for (const std::string& name : survivors)
    if (int s = PartyRules::SeatOfName(name); s >= 0) result.points[static_cast<size_t>(s)] = shared;
  return result;
}

MatchPoints GhostGameController::Rank() {
  if (!timeUp_ || Players.size() < 2) return PartyGameController::Rank();
  std::vector<std::string> survivors;
  for (const auto& p : Players)
    if (p) survivors.push_back(p->name);
  return TimeUpRanking(survivors, Names, PlayerNumers, NeedBot);
}
