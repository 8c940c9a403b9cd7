/*
 * Compares the wanted state with the preloader's current one every frame and switches it only on a
 * change.
 */
#include "survival/manage/LevelManager.h"

#include "engine/net/NetworkManager.h"

void LevelManager::Update() {
  if (!Preloader) return;
  engine::NetworkManager* manager = engine::NetworkManager::singleton();
  const bool loading = manager && manager->isNetworkActive() && !manager->clientLoadedScene();
  if (Preloader->activeSelf() != loading) Preloader->SetActive(loading);
}
