/*
 * Forwards score changes to the PlayersManager on the shared network object and turns player ids
 * into names for the kill feed. The table is looked up for each call instead of being kept.
 */
#include "survival/manage/ScoreManager.h"

#include "engine/input/TouchInput.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GUIKillBadgeManager.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/PlayersManager.h"

namespace {
// Null while there is no network object or it carries no PlayersManager; callers then do nothing.
PlayersManager* Table() {
  NetworkSyncObject* sync = Bastio::NetworkObject();
  return sync ? sync->GetComponent<PlayersManager>() : nullptr;
}
}  // namespace

void ScoreManager::Start() { guiBadgeManager = engine::GameObject::FindObjectOfType<GUIKillBadgeManager>(); }

void ScoreManager::UpdatePlayerScore(int id, int score, int dead) {
  if (!isServer()) return;
  if (PlayersManager* table = Table()) table->AddScore(id, score, dead);
}

void ScoreManager::AddKillText(int killer, int victim, const std::string& killtype) {
  // Searched again because the feed may not have existed when Start ran.
  if (!guiBadgeManager) guiBadgeManager = engine::GameObject::FindObjectOfType<GUIKillBadgeManager>();
  PlayersManager* table = Table();
  if (!table || !guiBadgeManager) return;
  // GetPlayerData returns a row with an empty name for an unknown id, which therefore also shows
  // as "N/A".
  auto name = [](const std::string& n) { return n.empty() ? std::string("N/A") : n; };
  guiBadgeManager->PushKillText(name(table->GetPlayerData(killer).Name), name(table->GetPlayerData(victim).Name),
                                killtype);
}

void ScoreManager::Update() {
  if (engine::TouchInput::GetKeyDown(engine::KeyCode::Tab) && Bastio::gameManager) Toggle = !Toggle;
}
