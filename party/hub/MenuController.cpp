/*
 * Drives the party menu by switching pages on and off and storing the player's choices in Prefs
 * for the match scene to read. A game button records either a level name or a map page, and
 * needMap tells the later player and bot handlers which of the two to use. Single and map games go
 * straight on as one player, while the tournament stops at the player page. The statics instance,
 * itemToUnlock and isOpenMap carry state between scenes and the video reward.
 */
#include "party/hub/MenuController.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "services/AdsControl.h"
#include "services/OptionsIntro.h"
#include "services/Service.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void MenuController::Awake() {
  engine::Physics::SetGravity({0, -1, 0});
  engine::Physics::SetBounceThreshold(2);
  instance = this;
  // Runs in Awake, ahead of Start, because Start may reopen a map page and store PlayerNumers
  // again.
  for (const char* key : kDeletedKeys) engine::Prefs::DeleteKey(key);
  Source = GetComponent<engine::AudioSource>();
  engine::Application::SetTargetFrameRate(60);
}

void MenuController::Start() {
  engine::Time::SetTimeScale(1);
  if (!Cam.empty()) ShowPage(0, true);
  // A match scene leaves its page here before loading the menu. MapGame then replaces the game
  // list just shown, and the reset to 0 makes the next entry start at the list.
  if (isOpenMap == 2 || isOpenMap == 3 || isOpenMap == 4) {
    MapGame(isOpenMap);
    isOpenMap = 0;
  }
}

void MenuController::OnDestroy() {
  // Cleared only if it still points here, so a newer menu that has already registered itself is
  // kept.
  if (instance.get() == this) instance.Reset();
  itemToUnlock.Reset();
}

void MenuController::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (Source && clip) Source->PlayOneShot(clip);
}

void MenuController::Tick() { OptionsIntro::SelectionFeedback(); }

// Pages beyond Cam are ignored. A negative GameNum cast to size_t becomes huge and is ignored too.
void MenuController::ShowPage(size_t k, bool shown) {
  if (k < Cam.size()) SetActive(Cam[k], shown);
}

void MenuController::LoadFromMenu(const std::string& scene) {
  AdsControl::HideBanner();
  engine::SceneManager::LoadScene(scene);
}

void MenuController::SoccerGameButton() {
  // Makes PlayerTwoOrThree load the level without asking about bots.
  IsSoccer = true;
  SingleGame("Soccer");
}

// needMap and LevelName must be set before Player1, which acts on them at once by loading the
// level. With no pages the choice is only recorded.
void MenuController::SingleGame(const char* level) {
  Play(ButtonSound);
  needMap = false;
  LevelName = level;
  if (!Cam.empty()) {
    ShowPage(0, false);
    Player1();
  }
  Tick();
}

// For page 3, Player1 stores one player, hides page 1 and shows page 3.
void MenuController::MapGame(int page) {
  Play(ButtonSound);
  needMap = true;
  GameNum = page;
  if (!Cam.empty()) {
    ShowPage(0, false);
    Player1();
  }
  Tick();
}

void MenuController::TournamentButton() {
  Play(ButtonSound);
  needMap = true;
  // Page 5 is opened later, by whichever player or bot handler finishes the choice.
  GameNum = 5;
  if (!Cam.empty()) {
    ShowPage(0, false);
    ShowPage(1, true);
  }
  Tick();
}

void MenuController::Player1() {
  Play(ButtonSound);
  engine::Prefs::SetInt("PlayerNumers", 1);
  if (needMap) {
    ShowPage(1, false);
    ShowPage(static_cast<size_t>(GameNum), true);
  } else {
    LoadFromMenu(LevelName);
  }
  Tick();
}

// Except for soccer, the flow pauses at BotsCam, and NeedBotChoice carries it on to the map page
// or level.
void MenuController::PlayerTwoOrThree(int players) {
  Play(ButtonSound);
  engine::Prefs::SetInt("PlayerNumers", players);
  if (IsSoccer) {
    LoadFromMenu(LevelName);
  } else {
    ShowPage(1, false);
    SetActive(BotsCam, true);
  }
  SetActive(VSblackButton, true);
  for (auto& b : VSButton) SetActive(b, false);
  Tick();
}

// Four players skip the bot question, so NeedBot is not written here.
void MenuController::Player4() {
  Play(ButtonSound);
  engine::Prefs::SetInt("PlayerNumers", 4);
  if (needMap) {
    ShowPage(1, false);
    ShowPage(static_cast<size_t>(GameNum), true);
  } else {
    LoadFromMenu(LevelName);
  }
  SetActive(VSblackButton, false);
  for (auto& b : VSButton) SetActive(b, true);
  Tick();
}

// Finishes what PlayerTwoOrThree began, with the same map or level choice as Player1.
void MenuController::NeedBotChoice(int value) {
  Play(ButtonSound);
  engine::Prefs::SetInt("NeedBot", value);
  if (needMap) {
    SetActive(BotsCam, false);
    ShowPage(static_cast<size_t>(GameNum), true);
  } else {
    LoadFromMenu(LevelName);
  }
  Tick();
}

void MenuController::BackToMainMenu() {
  Play(ButtonBack);
  engine::Prefs::SetInt("NeedBot", 0);
  if (!Cam.empty()) {
    ShowPage(0, true);
    ShowPage(1, false);
  }
  IsSoccer = false;
  Tick();
}

void MenuController::BackToPlayers() {
  Play(ButtonSound);
  Play(ButtonBack);
  engine::Prefs::SetInt("NeedBot", 0);
  // Also stores GameMode 0, so a race mode picked earlier does not carry over.
  SetRaceTab(0);
  IsSoccer = false;
  ShowPage(1, true);
  ShowPage(static_cast<size_t>(GameNum), false);
  Tick();
}

// Selecting 1 shows No[0] and Yes[1] and hides No[1] and Yes[0].
void MenuController::SetRaceTab(int selected) {
  engine::Prefs::SetInt("GameMode", selected);
  for (int tab = 0; tab < 2; ++tab) {
    SetActive(GameModeRaceNo[tab], tab != selected);
    SetActive(GameModeRaceYes[tab], tab == selected);
  }
}

void MenuController::GameMode1Race() {
  Play(ButtonSound);
  SetRaceTab(0);
}

void MenuController::GameMode2Race() {
  Play(ButtonSound);
  SetRaceTab(1);
}

// Tab and map group are separate indexes because their orders differ: tab 1 shows group 2, and tab
// 2 shows group 1.
void MenuController::TankTab(int tab, int group) {
  Play(ButtonSound);
  for (int t = 0; t < 3; ++t) {
    SetActive(GameModeTankYes[t], t == tab);
    SetActive(GameModeTankNo[t], t != tab);
  }
  for (int g = 0; g < 3; ++g) SetActive(TankMaps[g], g == group);
}

void MenuController::LoadGame(const char* level) {
  Play(ButtonSound);
  LoadFromMenu(level);
  Tick();
}

void MenuController::OpenSetUp(const engine::Ref<engine::GameObject>& page) {
  Play(ButtonSound);
  ShowPage(5, false);
  SetActive(page, true);
  Tick();
}

void MenuController::BackToTournamentPage() {
  Play(ButtonBack);
  if (!Cam.empty()) ShowPage(5, true);
  SetActive(BigTournamentCamera, false);
  SetActive(VSTournamentCamera, false);
  Tick();
}

// An exact, case-sensitive match on button object names, which are not scene names: the key is
// BombGame, while that button loads BomberGame.
bool MenuController::IsUnlockKey(std::string_view name) {
  static constexpr std::string_view kKeys[] = {"BombGame",  "Tanks",   "RunAnte", "RacingCar", "FootBall",
                                               "SeaBattle", "TanBall", "Colors",  "NinjaGame", "ChickenGame",
                                               "Mora",      "PushBady", "BankGame"};
  for (std::string_view key : kKeys)
    if (key == name) return true;
  return false;
}

void MenuController::VideoRewarded() {
  // The button may be gone (the menu was left and entered again since the tap).
  if (itemToUnlock) {
    const std::string& name = itemToUnlock->name;
    // The name is stored as its own value because LockButton compares the two before it hides.
    if (IsUnlockKey(name) && !engine::Prefs::HasKey(name)) engine::Prefs::SetString(name, name);
  }
  Play(LockSound);
  itemToUnlock.Reset();
}

void MenuController::RegisterHostRewards() {
  Service::SetVideoGrant(3, [] {
    // Looked up when the reward arrives, not at registration, so the call reaches the menu open at
    // that moment.
    if (instance)
      instance->VideoRewarded();
    else
      engine::Debug::LogWarning("party unlock granted with no party menu open; nothing unlocked");
  });
}
