#include "survival/manage/AfterDeadHUD.h"

#include "engine/prefs/Prefs.h"
#include "services/GlobalValue.h"
#include "services/Service_Zombie.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

void AfterDeadHUD::OnEnable() {
  Zerar = true;
  Player.clear();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player")) Player.emplace_back(go);
  const bool revive = GlobalValue::VideoAppear() == 1 && MainMenuManager::reSpawn >= 0;
  Show(SpawnButton, revive);
  Show(t1, revive);
  Show(backBtn, !revive);
  Show(t2, !revive);
  if (engine::Prefs::GetInt("ShowAds", 0) == 0) {
    engine::Prefs::SetInt("ShowAds", 1);
    if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallShowAds();
  }
}

void AfterDeadHUD::ReSpawn() {
  if (GlobalValue::VideoAppear() == 1) {
    if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallVideo(10);
  } else if (PlayerManager* players = Bastio::playerManager.get()) {
    if (CharacterSystem* c = players->PlayingCharacter.get()) c->ReSpawn(-1);
  }
  gameObject()->SetActive(false);
  MainMenuManager::reSpawn -= 1;
}

void AfterDeadHUD::BackMain() {
  gameObject()->SetActive(false);
  MouseLock::SetMouseLocked(false);
  if (PlayerHUDCanvas* h = hud ? hud.get() : Bastio::Hud.get()) h->ShowInItBack();
  if (GameManager* manager = Bastio::gameManager.get()) manager->QuitGame();
}
