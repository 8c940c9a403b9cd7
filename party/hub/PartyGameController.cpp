/*
 * Runs a party match from seating to results, for games won by score or by being the last one
 * standing. Awake reads the menu's choices, Start seats the players and schedules the countdown,
 * and StartGame opens their movement and the clock. Update watches for the end under the chosen
 * rule and calls GameOver, which ranks the seats, stores tournament points and schedules either
 * the buttons or the results scene. IsStart and IsGameOver gate these steps.
 */
#include "party/hub/PartyGameController.h"

#include <algorithm>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "party/hub/MenuController.h"
#include "services/AdsControl.h"
#include "services/OptionsIntro.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void PartyGameController::Awake() {
  PlayerNumers = engine::Prefs::GetInt("PlayerNumers");
  NeedBot = engine::Prefs::GetInt("NeedBot");
  Source = GetComponent<engine::AudioSource>();
  // Filled before the first Update, because the score rule ends a match whose time is 0 or less
  // without looking at IsStart.
  if (MatchLength > 0) time = MatchLength;
}

void PartyGameController::Start() {
  SeatPlayers(PartyRules::PlanSeats(PlayerNumers, NeedBot));
  if (QuieterSource && Source) Source->volume = 0.8f;
  Invoke("StartAnimation", 0.5f);
  Invoke("StartGame", 1.2f);
  ActivePlayers.clear();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player")) ActivePlayers.emplace_back(go);
  // Players is a second list that shrinks as players are removed, while ActivePlayers keeps the
  // full line-up for opening and closing the gates.
  if (endRule == EndRule::LastStanding) {
    Players = ActivePlayers;
    ListNumber = static_cast<int>(Players.size());
  }
}

void PartyGameController::SeatPlayers(const SeatPlan& plan) {
  for (int seat = 0; seat < kPartySeats; ++seat) {
    if (plan.human[seat]) {
      SetActive(Player[seat], true);
      SetActive(JoystickObject[seat], true);
    }
    if (plan.bot[seat]) SeatBot(seat);
    if (plan.extras[seat])
      for (auto& extra : SeatExtras) SetActive(extra[seat], true);
  }
}

void PartyGameController::SeatBot(int seat) {
  // Seat 0 has no bot object, so the array is shifted by one: seat 1 uses AiPlayer[0].
  if (seat >= 1) SetActive(AiPlayer[seat - 1], true);
}

void PartyGameController::SetGate(engine::GameObject* player, bool open) {
  if (!player) return;
  // Movement scripts are found by the PartyMovable interface, so a player may carry several and
  // each gets the gate.
  for (auto& c : player->components())
    if (auto* movable = dynamic_cast<PartyMovable*>(c.get())) movable->SetMoveGate(open);
}

void PartyGameController::StartAnimation() {
  SetActive(TimerAnimation, true);
  if (Source && SoundGo) Source->PlayOneShot(SoundGo);
}

void PartyGameController::StartGame() {
  IsStart = true;
  for (auto& player : ActivePlayers) SetGate(player.get(), true);
  if (MatchLength > 0) StartCoundownTimer();
}

void PartyGameController::StartCoundownTimer() {
  time = MatchLength;
  for (auto& text : TimerText)
    if (text) text->text = ClockText();
  // Set just before the ticks begin, so the first one does not subtract the time spent before the
  // match.
  lastTick_ = engine::Time::time();
  InvokeRepeating("UpdateTimer", 0, 0.01667f);
}

void PartyGameController::UpdateTimer() {
  // The time since the last tick, not the frame's length: a repeating call runs at most once
  // a frame, so at other frame rates the clock would otherwise run fast or slow.
  float now = engine::Time::time();
  // The clock freezes at game over, but the tick time still moves on.
  if (!IsGameOver) time -= now - lastTick_;
  lastTick_ = now;
  for (auto& text : TimerText)
    if (text) text->text = ClockText();
}

void PartyGameController::FixedUpdate() {
  for (int c = 0; c < kPartySeats; ++c)
    if (ColorText[c]) ColorText[c]->text = std::to_string(ColorCount[c]);
}

void PartyGameController::Update() {
  if (endRule == EndRule::Score) {
    RedValue = ColorCount[0];
    BlueValue = ColorCount[1];
    GreenValue = ColorCount[2];
    YellowValue = ColorCount[3];
    if (time > 0 && time <= 2 && !IsGameOver && CountDownSoundTimer >= 2) {
      if (Source && TimerSound) Source->PlayOneShot(TimerSound);
      // The reset keeps the sound from starting again on the next frame of the last two seconds.
      CountDownSoundTimer = 0;
    }
    // OwnEnd can finish a score match early. Zeroing time then makes the clock show the end rather
    // than the seconds left.
    if ((time <= 0 || OwnEnd()) && !IsGameOver) {
      time = 0;
      GameOver();
    }
  } else if (endRule == EndRule::LastStanding && IsStart) {
    // A destroyed player's Ref reads empty and drops out here. With three players, the match ends
    // once two are gone, and it also ends if the last ones vanish together.
    std::erase_if(Players, [](const engine::Ref<engine::GameObject>& p) { return !p; });
    ListNumber = static_cast<int>(Players.size());
    if (ListNumber <= 1 && !IsGameOver) GameOver();
  }
}

int PartyGameController::IsCups() const { return engine::Prefs::GetInt("IsCups"); }

MatchPoints PartyGameController::Rank() {
  if (endRule == EndRule::LastStanding) {
    // Stays empty unless exactly one player is left, so the ranking can tell a survivor from none.
    std::optional<std::string> survivor;
    if (Players.size() == 1 && Players[0]) {
      survivor = Players[0]->name;
      SetGate(Players[0].get(), false);
    }
    return PartyRules::EliminationRanking(survivor, Names, PlayerNumers, NeedBot);
  }
  TournamentArray = ColorCount;
  std::sort(TournamentArray.begin(), TournamentArray.end(), std::greater<>());
  // Ranks the unsorted counts, whose index is the seat. TournamentArray is only a sorted copy.
  return PartyRules::ScoreRanking(ColorCount, static_cast<int>(ActivePlayers.size()));
}

void PartyGameController::ApplyPoints(const MatchPoints& points) {
  bool cups = IsCups() == 1;
  if (points.tie) {
    SetActive(GameOverTie, true);
    if (points.tieZeros)
      for (const char* key : PartyRules::kPointKeys) engine::Prefs::SetInt(key, 0);
  }
  for (int c = 0; c < kPartySeats; ++c) {
    if (points.winner[c]) SetActive(WinObject[c], true);
    // Negative points mean no result for that seat, so its stored key is left as it was.
    if (cups && points.points[c] >= 0) {
      engine::Prefs::SetInt(PartyRules::kPointKeys[c], points.points[c]);
      if (points.points[c] == 3) IsWin[c] = true;
    }
  }
}

void PartyGameController::GameOver() {
  // Points, delayed calls and the ad must happen once per match, even if GameOver is called again.
  if (ended_) return;
  ended_ = true;
  IsGameOver = true;
  IsStart = false;
  SetActive(GameOverPanel, true);
  SetActive(BGMusic, false);
  // Rank runs first because ApplyPoints needs its result to show winners and store points before
  // the results scene loads.
  ApplyPoints(Rank());
  for (auto& player : ActivePlayers) SetGate(player.get(), false);
  int cups = IsCups();
  // Outside a tournament the buttons appear after 2 seconds. In one, the results scene loads after
  // 3 instead.
  if (cups == 0) Invoke("GetButtons", 2);
  if (cups == 1) Invoke("GetCount", 3);
  AdsControl::showAds();
}

void PartyGameController::GetButtons() { SetActive(GameOverButtons, true); }

void PartyGameController::GetCount() { engine::SceneManager::LoadScene(ResultsScene); }

void PartyGameController::MainMenuButton() {
  if (Source && ButtonSound) Source->PlayOneShot(ButtonSound);
  // The static outlives the scene change, and the menu's Start reads it to reopen the map page.
  if (MenuMapPage != 0) MenuController::isOpenMap = MenuMapPage;
  engine::SceneManager::LoadScene("menu");
}

void PartyGameController::RestartButton() {
  if (Source && ButtonSound) Source->PlayOneShot(ButtonSound);
  // Prefs are left alone, so the replay has the same players and bots.
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveSceneBuildIndex());
}

void PartyGameController::Vibrate() {
  // A VibrationCheck of 0 means vibration is on.
  if (OptionsIntro* options = OptionsIntro::Instance(); options && options->VibrationCheck == 0)
    options->TriggerVibrate();
}
