/*
 * Scrolls the run, watches for its end and hands out the result. Start copies the field into
 * Players, MoveCamera sets IsStart after a delay, and from then on Update moves the camera and
 * drops runners that are gone. Outside a tournament the run ends through GameOver when at most one
 * runner is left, or through GetFinish when one reaches the goal. In a tournament both return
 * early, and TournamentCount gives the points once every runner is accounted for.
 */
#include "party/tank_race_sport/runner/RunGameController.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "party/tank_race_sport/runner/PlayerScript.h"
#include "services/AdsControl.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

void Play(const engine::Ref<engine::Animation>& anim, const char* clip) {
  if (anim) anim->Play(clip);
}

}  // namespace

void RunGameController::Awake() {
  PartyGameController::Awake();
  // AnimList is thinned out as runners disappear, while Anim keeps the set that StartGame plays.
  AnimList = Anim;
}

void RunGameController::SeatBot(int seat) {
  engine::GameObject* runner = Player[static_cast<size_t>(seat)].get();
  if (!runner) return;
  // Set before activation, so that the runner is already a bot when it becomes active.
  if (auto* script = runner->GetComponent<PlayerScript>()) script->IsAIPlayer = true;
  runner->SetActive(true);
}

void RunGameController::Start() {
  PartyGameController::Start();
  transform()->SetPosition(StartPos);
  Invoke("MoveCamera", 1.7f);
  for (auto& anim : AnimList) Play(anim, "StayAnim");
  TournamentPlayerNumers = static_cast<int>(ActivePlayers.size());
  Players = ActivePlayers;
  ListNumber = static_cast<int>(Players.size());
}

void RunGameController::StartGame() {
  SetActive(StartLaval, false);
  for (auto& anim : Anim) Play(anim, "RunAnimation");
  for (auto& runner : Player) SetGate(runner.get(), true);
}

void RunGameController::MoveCamera() {
  IsStart = true;
  SetLayerSpeeds(3.5f, 3);
}

void RunGameController::SetLayerSpeeds(float first, float second) {
  if (FP[0]) FP[0]->Speed = first;
  if (FP[1]) FP[1]->Speed = second;
}

void RunGameController::DropGone() {
  std::erase_if(Players, [](const engine::Ref<engine::GameObject>& p) { return !p; });
  ListNumber = static_cast<int>(Players.size());
  std::erase_if(AnimList, [](const engine::Ref<engine::Animation>& a) { return !a; });
}

void RunGameController::Update() {
  if (IsStart) {
    DropGone();
    if (transform()->position().x < EndPos.x) {
      transform()->SetPosition(transform()->position() + transform()->right() * (Movespeed * engine::Time::deltaTime()));
    } else {
      transform()->SetPosition(EndPos);
      SetLayerSpeeds(-0.5f, 0);
    }
    if (ListNumber <= 1 && !IsGameOver) {
      SetLayerSpeeds(-0.5f, 0);
      IsStart = false;
      // With four runners, three falls have counted 3 and this makes 4, the number TournamentCount
      // waits for.
      ++TournamentPlayerCount;  // the last runner standing is accounted for
      IsGameOver = true;
      GameOver();
    }
  }
  if (!names.empty() && !IsGameOver) {
    IsGameOver = true;
    GetFinish();
  }
}

void RunGameController::FixedUpdate() {
  PartyGameController::FixedUpdate();
  TournamentCount();
}

void RunGameController::FinishGame() {
  // Stops the camera and the last-runner check. The name waits in names for the next Update, so
  // two runners that finish before it are both listed and GetFinish shows a tie.
  IsStart = false;
  names.push_back(FinishName);
}

void RunGameController::AddNameWinner(const std::string& name) {
  NamesWinner.push_back(name);
  ++TournamentPlayerCount;
}

void RunGameController::AddNameLuser(const std::string& name) {
  NamesLuser.push_back(name);
  ++TournamentPlayerCount;
}

void RunGameController::GameOver() {
  if (IsCups() != 0) return;
  SetActive(GameOverPanel, true);
  SetActive(BGMusic, false);
  Invoke("GetButtons", 2);
  DropGone();
  if (Players.empty()) {
    SetActive(GameOverTie, true);
  } else {
    int seat = PartyRules::SeatOfName(Players[0]->name);
    if (seat >= 0) SetActive(WinObject[static_cast<size_t>(seat)], true);
    if (!AnimList.empty()) Play(AnimList[0], "StayAnim");
    SetGate(Players[0].get(), false);
  }
  AdsControl::showAds();
}

void RunGameController::GetFinish() {
  if (IsCups() != 0) return;
  SetActive(GameOverPanel, true);
  SetActive(BGMusic, false);
  Invoke("GetButtons", 2);
  DropGone();
  if (names.size() == 1) {
    int seat = PartyRules::SeatOfName(FinishName);
    if (seat >= 0) SetActive(WinObject[static_cast<size_t>(seat)], true);
  } else {
    SetActive(GameOverTie, true);
  }
  for (auto& anim : AnimList) Play(anim, "StayAnim");
  for (auto& runner : Players) SetGate(runner.get(), false);
  AdsControl::showAds();
}

void RunGameController::Award(const std::string& name, int points) {
  int seat = PartyRules::SeatOfName(name);
  // A seat with IsWin set keeps its 3 points, so the winner can safely appear again in the lists
  // awarded later.
  if (seat < 0 || IsWin[static_cast<size_t>(seat)]) return;
  engine::Prefs::SetInt(PartyRules::kPointKeys[static_cast<size_t>(seat)], points);
  if (points == 3) IsWin[static_cast<size_t>(seat)] = true;
}

void RunGameController::TournamentCount() {
  // Outside tournaments the count gets only the single step from Update, so it stays below a field
  // of two or more. The test is "fewer than" because the last two runners falling together can
  // push the count past the field size.
  if (tournamentEnded_ || TournamentPlayerNumers <= 0 || TournamentPlayerCount < TournamentPlayerNumers) return;
  tournamentEnded_ = true;
  AdsControl::showAds();
  SetActive(GameOverPanel, true);
  SetActive(BGMusic, false);
  Invoke("GetCount", 3);
  // Empty references must go first, since the next filter dereferences each entry.
  DropGone();
  // Runners that fell in this frame are on their way out: they are not the one left.
  std::erase_if(Players, [](const engine::Ref<engine::GameObject>& p) { return p->IsDestroying(); });
  std::string winner;
  if (!NamesWinner.empty())
    winner = NamesWinner[0];
  else if (!Players.empty())
    winner = Players[0]->name;
  if (int seat = PartyRules::SeatOfName(winner); seat >= 0) {
    SetActive(WinObject[static_cast<size_t>(seat)], true);
    Award(winner, 3);
  }
  if (!Players.empty()) {
    if (!AnimList.empty()) Play(AnimList[0], "StayAnim");
    SetGate(Players[0].get(), false);
  }
  // Points rise with the order of falling: if three of four fall, they get 0, 1 and 2, and the one
  // left has its 3 from above. Finishers are paid from the top instead, so two finishers get 3 and
  // 2 while two fallen runners get 0 and 1.
  for (size_t k = 0; k < NamesLuser.size() && k < 4; ++k) Award(NamesLuser[k], static_cast<int>(k));
  static constexpr int kFinishPoints[] = {3, 2, 1, 0};
  for (size_t k = 0; k < NamesWinner.size() && k < 4; ++k) Award(NamesWinner[k], kFinishPoints[k]);
}
