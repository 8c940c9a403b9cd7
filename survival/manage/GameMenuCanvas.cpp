/*
 * Carries out the buttons of the in-game menu. Every button ends up in Hide, which switches the
 * page off and clears it from its panels manager. Resume locks the mouse for play again, while
 * ReLoading and Disconnect free it and have the GameManager quit the running game.
 */
#include "survival/manage/GameMenuCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/MouseLock.h"
#include "survival/world/PlayerHUDCanvas.h"

void GameMenuCanvas::OnEnable() {
  if (gameObject()->name != "InGameMenu") return;
  // Unscaled time keeps the menu's animation running even when the time scale is 0.
  if (auto* animator = GetComponent<engine::Animator>()) animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
}

void GameMenuCanvas::Hide() {
  // A page of a panels manager is no longer its current one, so that its key opens it again.
  if (auto* pages = GetComponentInParent<PanelsManager>())
    if (pages->currentPanel && pages->currentPanel->gameObject() == gameObject()) pages->currentPanel = nullptr;
  gameObject()->SetActive(false);
}

void GameMenuCanvas::Resume() {
  MouseLock::SetMouseLocked(true);
  Hide();
}

void GameMenuCanvas::ReLoading() {
  // Time scale is global and outlives the game being left, so it is put back to 1 before the
  // menu's level list is used.
  engine::Time::SetTimeScale(1);
  MouseLock::SetMouseLocked(false);
  Hide();
  if (GameManager* manager = Bastio::gameManager.get()) manager->QuitGame();
  MainMenuManager::modeOpen = engine::Prefs::GetInt("LevelMode", 0);
}

void GameMenuCanvas::Disconnect() {
  if (GameManager* manager = Bastio::gameManager.get()) manager->QuitGame();
  MouseLock::SetMouseLocked(false);
  Hide();
  if (engine::GameObject* holder = engine::GameObject::Find("GameManager"))
    if (auto* h = holder->GetComponent<PlayerHUDCanvas>()) h->ShowInItBack();
}
