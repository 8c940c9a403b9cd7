/*
 * Holds the one game manager that lives across scene loads, and drives the start, the leaving and
 * the match search of a game through the network object. Awake settles which copy stays and sets
 * missing preferences, and Update watches for the answer to a search. The helpers are looked up at
 * each use and skipped when absent.
 */
#include "survival/manage/GameManager.h"

#include "survival/manage/ChatLog.h"
#include "survival/manage/NetworkSyncObject.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/AIManager.h"

GameManager* GameManager::Instance() { return instance_.get(); }

void GameManager::Awake() {
  // Every survival scene authors a "GameManager"; the one kept from an earlier scene stays.
  if (GameManager* kept = instance_.get(); kept && kept != this) {
    engine::Destroy(gameObject());
    // Returns before the assignment below, so a surplus copy never replaces the kept instance.
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
  // Only missing keys are written, so stored choices survive: "LevelMode" and "KillEnemyNum" start
  // at 0, "LevelMode0" and "LevelMode1" at 1.
  for (const char* key : {"LevelMode", "LevelMode0", "LevelMode1", "KillEnemyNum"})
    if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, std::string_view(key) == "LevelMode" || std::string_view(key) == "KillEnemyNum" ? 0 : 1);
}

void GameManager::Start() {
  IsRefreshing = true;
  UserName = engine::Prefs::GetString("user_name", "");
}

void GameManager::Update() {
  // An empty list leaves the flag up, so whoever waits on it needs a time limit of its own, as the
  // room list has.
  if (IsRefreshing)
    if (GameNetwork* network = Bastio::gameNetwork.get(); network && !network->MatchListResponse.empty())
      IsRefreshing = false;
}

void GameManager::StartGame(const std::string& level, BastioGameType gametype) {
  if (gametype == BastioGameType::Single) {
    engine::Debug::Log("Single Player Game");
    if (GameNetwork* network = Bastio::gameNetwork.get()) network->HostGameSolo(level);
  }
  // Stored for every game type, also when nothing was hosted; Start reads it back on a later run.
  engine::Prefs::SetString("user_name", UserName);
}

void GameManager::QuitGame() {
  // The chat hangs on the network sync object, so it is cleared before the disconnect.
  if (NetworkSyncObject* sync = Bastio::NetworkObject())
    if (auto* chat = sync->GetComponent<ChatLog>()) chat->Clear();
  if (PlayerManager* players = Bastio::playerManager.get()) players->Reset();
  if (AIManager* ai = Bastio::aiManager.get()) ai->Clear();
  if (GameNetwork* network = Bastio::gameNetwork.get()) network->Disconnect();
  // The menu's start waits on scaled time; a game left from a paused menu must not hold it.
  engine::Time::SetTimeScale(1);
}

void GameManager::RestartGame() {
  if (PlayerManager* players = Bastio::playerManager.get()) players->Reset();
}

void GameManager::Refresh() {
  if (GameNetwork* network = Bastio::gameNetwork.get()) network->FindInternetMatch();
  // The room list's coroutine waits on this flag.
  IsRefreshing = true;
}

void GameManager::StartLoadLevel(const std::string& level) {
  loadingScene = level;
  engine::SceneManager::LoadScene(level);
}
