#pragma once
// The death panel, the HUD page "Afterdead": one revive per game (by a rewarded video while
// videos are on) or the way back to the main menu.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"

class PlayerHUDCanvas;
class RewardedVideo;

class AfterDeadHUD : public engine::Behaviour {
  ENGINE_MESSAGES(AfterDeadHUD, engine::Behaviour, {"ReSpawn", &AfterDeadHUD::ReSpawn},
                  {"BackMain", &AfterDeadHUD::BackMain}, {"ZerarTempo", &AfterDeadHUD::ZerarTempo})

 public:
  // The revive-by-video component of the services; the panel decides its revive button itself
  // (by the videos and the revives left), so nothing here calls it.
  engine::Ref<RewardedVideo> reward;
  engine::Ref<engine::Text> SpawnText;
  engine::Ref<engine::GameObject> SpawnButton;
  engine::Ref<engine::GameObject> backBtn;
  engine::Ref<engine::GameObject> t1;  // shown with the revive button
  engine::Ref<engine::GameObject> t2;  // shown with the back button
  float TempoVivo = 0;
  bool Zerar = false;
  std::vector<engine::Ref<engine::GameObject>> Player;
  engine::Ref<PlayerHUDCanvas> hud;

  // The revive button: video 10 while videos are on (the revive is spent when the host grants
  // it), else the playing character at once.
  void ReSpawn();
  // The back button: leaves the game for the main menu.
  void BackMain();
  // The best-time bookkeeping: the alive timer restarts, and the time under the character's key
  // becomes its best when it beats it.
  void ZerarTempo();

  void Start() override { Zerar = false; }
  void OnEnable() override;
  void OnDisable() override { gameObject()->SetActive(false); }
};
