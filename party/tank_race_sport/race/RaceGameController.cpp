/*
 * Decides when the car race ends and who gets which points. A car is identified by PlayerName,
 * which must be set before CheckPlayer or GameOver runs. In the elimination race Players holds the
 * cars that have not yet reported in the current lap; the one left over is blown up and ResetList
 * refills the list from ActivePlayers. Both endings set over_, which turns later reports and
 * pending timers into no-ops.
 */
#include "party/tank_race_sport/race/RaceGameController.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "services/AdsControl.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

// A destroyed car can stay non-null for a while, so both tests are needed to keep it out of the
// lists.
bool Gone(const engine::Ref<engine::GameObject>& car) { return !car || car->IsDestroying(); }

}  // namespace

bool RaceGameController::Elimination() const {
  return engine::Prefs::GetInt("GameMode") == 1 && IsCups() != 1;
}

void RaceGameController::Start() {
  PartyGameController::Start();
  Players.clear();
  if (Elimination()) {
    Players = ActivePlayers;
    NeedPlayersCount = static_cast<int>(Players.size());
  }
}

void RaceGameController::Update() {
  std::erase_if(ActivePlayers, Gone);
  std::erase_if(Players, Gone);
}

bool RaceGameController::InPlayers(const std::string& name) const {
  return std::any_of(Players.begin(), Players.end(), [&](const auto& car) { return car && car->name == name; });
}

void RaceGameController::TakeOffPlayers(const std::string& name) {
  auto at = std::find_if(Players.begin(), Players.end(), [&](const auto& car) { return car && car->name == name; });
  if (at != Players.end()) Players.erase(at);
}

void RaceGameController::CheckPlayer() {
  if (over_) return;
  if (!InPlayers(PlayerName)) {
    early_.push_back(PlayerName);
    return;
  }
  int n = static_cast<int>(ActivePlayers.size());
  // k is the number of reports already taken this lap. With four cars the third report has k = 2,
  // and 2 + 2 is no longer below 4, so the one car still in Players is removed; with three cars
  // the second report does it.
  int k = LastPlayer;
  LastPlayer = k + 1;
  int need = NeedPlayersCount;
  if (need == 2) {
    GameOver();
    return;
  }
  // In a race started with three cars, the second report sets the count to 2 for the next lap,
  // where the first report ends the race. The local need is still 3, so this report goes on to
  // remove the last car.
  if (need == 3 && ++Counter % 2 == 0) NeedPlayersCount = 2;
  if (need != 3 && need != 4) return;
  TakeOffPlayers(PlayerName);
  if (k + 2 < n) return;
  RemovePlayer();
  LastPlayer = 0;
}

void RaceGameController::ExplodeFirstOfPlayers() {
  if (!Players.empty() && Players[0]) {
    std::string last = Players[0]->name;
    for (auto& car : ActivePlayers) {
      if (!car || car->name != last) continue;
      if (Explosion)
        engine::GameObject::Instantiate(Explosion.get(), car->transform()->position(), car->transform()->rotation());
      engine::Object::Destroy(car.get());
    }
  }
  Players.clear();
}

void RaceGameController::RemovePlayer() {
  ExplodeFirstOfPlayers();
  // The delay gives Update time to drop the destroyed car from ActivePlayers before ResetList
  // copies that list.
  Invoke("ResetList", 0.2f);
}

void RaceGameController::ResetList() {
  Players = ActivePlayers;
  std::vector<std::string> early = std::move(early_);
  early_.clear();
  for (const std::string& name : early) {
    if (!InPlayers(name)) continue;  // blown up meanwhile
    PlayerName = name;
    CheckPlayer();
  }
}

void RaceGameController::StopCars() {
  for (auto& car : ActivePlayers) SetGate(car.get(), false);
}

void RaceGameController::GameOver() {
  if (over_) return;
  Vibrate();
  if (Elimination()) {
    // The finisher comes off the list first; otherwise it could be the first of Players and be
    // blown up itself.
    TakeOffPlayers(PlayerName);
    ExplodeFirstOfPlayers();
  }
  if (IsCups() == 1) {
    // Only the last car to complete lap 3 ends a tournament match.
    if (Names.size() == ActivePlayers.size()) TournamentEnd();
    else if (Names.size() == 1 && FinishLimit > 0) Invoke("FinishLimitReached", FinishLimit);
    return;
  }
  ActivateGameOver();
}

void RaceGameController::TournamentEnd() {
  // Set at once so that a FinishLimitReached still pending returns without awarding points a
  // second time.
  over_ = true;
  IsGameOver = true;
  IsStart = false;
  if (!Names.empty()) {
    int seat = PartyRules::SeatOfName(Names[0]);
    if (seat >= 0) {
      SetActive(WinObject[static_cast<size_t>(seat)], true);
      engine::Prefs::SetInt(PartyRules::kPointKeys[static_cast<size_t>(seat)], 3);
      IsWin[static_cast<size_t>(seat)] = true;
    }
  }
  StopCars();
  // Without bots the table shrinks with the field, so that last place still earns 0: three players
  // get 3, 2 and 0. The winner has IsWin set above and is skipped in the loop.
  std::vector<int> placeValue = {3, 2, 1, 0};
  if (NeedBot != 1 && PlayerNumers == 2) placeValue = {3, 0};
  if (NeedBot != 1 && PlayerNumers == 3) placeValue = {3, 2, 0};
  for (size_t place = 0; place < placeValue.size() && place < Names.size(); ++place) {
    int seat = PartyRules::SeatOfName(Names[place]);
    if (seat < 0 || IsWin[static_cast<size_t>(seat)]) continue;
    engine::Prefs::SetInt(PartyRules::kPointKeys[static_cast<size_t>(seat)], placeValue[place]);
  }
  SetActive(GameOverPanel, true);
  SetActive(BGMusic, false);
  Invoke("GetCount", 3);
  AdsControl::showAds();
}

void RaceGameController::FinishLimitReached() {
  if (over_) return;
  TournamentEnd();
  // Every car still racing gets the last place's points, so that no key keeps an old game's.
  for (auto& car : ActivePlayers) {
    if (!car || std::find(Names.begin(), Names.end(), car->name) != Names.end()) continue;
    int seat = PartyRules::SeatOfName(car->name);
    if (seat >= 0 && !IsWin[static_cast<size_t>(seat)]) engine::Prefs::SetInt(PartyRules::kPointKeys[static_cast<size_t>(seat)], 0);
  }
}

void RaceGameController::ActivateGameOver() {
  over_ = true;
  IsGameOver = true;
  IsStart = false;
  engine::GameObject* finisher = nullptr;
  for (auto& car : ActivePlayers)
    if (car && car->name == PlayerName) finisher = car.get();
  // GameOver took the finisher off Players in the elimination race, and in the plain race Start
  // left the list empty, so putting it back normally makes ListNumber 1. If the finisher is not
  // found, the list stays without it.
  if (finisher) Players.emplace_back(finisher);
  ListNumber = static_cast<int>(Players.size());
  SetActive(GameOverPanel, true);
  SetActive(BGMusic, false);
  Invoke("GetButtons", 2);
  if (ListNumber == 1) {
    int seat = PartyRules::SeatOfName(PlayerName);
    if (seat >= 0) SetActive(WinObject[static_cast<size_t>(seat)], true);
    // In the elimination race the finisher is normally the only car left; a car it had lapped
    // would still be racing, so every car stops either way.
    StopCars();
  }
  AdsControl::showAds();
}
