/*
 * Drives the death panel: enabling it gathers the tagged players, switches on the local player's
 * head camera and shows either the revive objects or the back objects. The buttons then revive,
 * through the host bridge or directly, or leave the game through GameManager. ZerarTempo stands
 * apart and compares two times held in the preferences.
 */
#include "survival/manage/AfterDeadHUD.h"

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "services/GlobalValue.h"
#include "services/Service_Zombie.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/GoldSystem.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterAnimation.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
// The local player's object: the playing character, else the first object tagged "Player"
// (other players and tagged helpers may come first in the tag list).
engine::GameObject* LocalPlayer(const std::vector<engine::Ref<engine::GameObject>>& tagged) {
  if (CharacterSystem* c = PlayerManager::Playing()) return c->gameObject();
  return tagged.empty() ? nullptr : tagged.front().get();
}
}  // namespace

void AfterDeadHUD::OnEnable() {
  Zerar = true;
  Player.clear();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player")) Player.emplace_back(go);
  if (engine::GameObject* local = LocalPlayer(Player))
    if (auto* body = local->GetComponent<CharacterAnimation>())
      if (body->headCamera) body->headCamera->gameObject()->SetActive(true);
  // A fresh process has reSpawn at 0, which passes this test; once a revive lowers it to -1, the
  // panel offers only the way back.
  const bool revive = GlobalValue::VideoAppear() == 1 && MainMenuManager::reSpawn >= 0;
  Show(SpawnButton, revive);
  Show(t1, revive);
  Show(backBtn, !revive);
  Show(t2, !revive);
  if (engine::Prefs::GetInt("ShowAds", 0) == 0) {
    // The preference is written before the bridge is looked up, so while it stays 1 later deaths
    // skip the call, even if no bridge was found this time.
    engine::Prefs::SetInt("ShowAds", 1);
    if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallShowAds();
  }
}

void AfterDeadHUD::ReSpawn() {
  if (GlobalValue::VideoAppear() == 1) {
    // Nobody is revived on this path: the panel asks for video 10 and closes, leaving reSpawn
    // untouched.
    if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallVideo(10);
  } else {
    if (CharacterSystem* c = PlayerManager::Playing()) c->ReSpawn(-1);
    MainMenuManager::reSpawn -= 1;
  }
  gameObject()->SetActive(false);
}

void AfterDeadHUD::BackMain() {
  gameObject()->SetActive(false);
  MouseLock::SetMouseLocked(false);
  // The panel's own hud reference takes precedence over the locator's; when the chosen one is
  // empty the step is skipped.
  if (PlayerHUDCanvas* h = hud ? hud.get() : Bastio::Hud.get()) h->ShowInItBack();
  if (GameManager* manager = Bastio::gameManager.get()) manager->QuitGame();
}

void AfterDeadHUD::ZerarTempo() {
  // The key is the "PlayerK" text followed by the scene's build index, and the best time's key
  // adds "T": "abc" in scene 2 gives "abc2" and "abc2T".
  const std::string k =
      engine::Prefs::GetString("PlayerK") + std::to_string(engine::SceneManager::GetActiveSceneBuildIndex());
  const std::string total = k + "T";
  if (engine::GameObject* local = LocalPlayer(Player))
    if (auto* gold = local->GetComponent<GoldSystem>()) gold->zerar = true;
  auto report = [&] {
    engine::Debug::Log("Tempo total" + engine::FormatFloat(engine::Prefs::GetFloat(total)));
    engine::Debug::Log("Tempo Atual" + engine::FormatFloat(engine::Prefs::GetFloat(k)));
  };
  engine::Debug::Log("Tempo Vivo " + engine::FormatFloat(TempoVivo));
  report();
  engine::Debug::Log("Funcionou");
  if (!engine::Prefs::HasKey(total)) engine::Prefs::SetFloat(total, 0);
  // Only a strictly greater time counts: 42 against a best of 30 stores 42 as the best and sets
  // the current time to 0, while 30 against 30 changes neither.
  if (engine::Prefs::GetFloat(k) > engine::Prefs::GetFloat(total)) {
    TempoVivo = engine::Prefs::GetFloat(k);
    engine::Prefs::SetFloat(total, TempoVivo);
    engine::Debug::Log("Tempo Vivo " + engine::FormatFloat(TempoVivo));
    engine::Prefs::SetFloat(k, 0);
    report();
  }
}
