/*
 * Finds the network object on demand and returns the survival mode's static state to its starting
 * values. Statics outlive a scene, so a new run in the same process needs this explicit reset.
 */
#include "survival/manage/Bastio.h"

#include "engine/scene/GameObject.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/world/PlayerHUDCanvas.h"

NetworkSyncObject* Bastio::NetworkObject() {
  // An empty reference leads to a new search; a search that fails caches nothing, so the next call
  // repeats it.
  if (NetworkSyncObject* cached = NetworkGameplay.get()) return cached;
  NetworkSyncObject* found = engine::GameObject::FindObjectOfType<NetworkSyncObject>();
  if (found) NetworkGameplay = found;
  return found;
}

void Bastio::ResetProcessState() {
  aiManager.Reset();
  gameNetwork.Reset();
  gameManager.Reset();
  characterManager.Reset();
  itemManager.Reset();
  itemCraftManager.Reset();
  playerManager.Reset();
  playerSave.Reset();
  levelManager.Reset();
  Hud.Reset();
  NetworkGameplay.Reset();
  GameKeyVersion.clear();
  IsOnline = false;
  MainMenuManager::reSpawn = 0;
  MainMenuManager::modeOpen = 5;
  MainMenuManager::isRePlay0 = MainMenuManager::isRePlay1 = false;
  PlayerHUDCanvas::CurrentLevel0 = PlayerHUDCanvas::CurrentLevel1 = 0;
  MouseLock::mouseLocked = false;
  MouseLock::IsMobileControl = false;
}
