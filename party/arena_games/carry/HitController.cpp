#include "party/arena_games/carry/HitController.h"

#include "engine/audio/AudioSource.h"

void HitController::KnockDown(const std::shared_ptr<engine::AudioClip>& sound) {
  // One contact can reach both the player and what it carries: a player already down is not
  // knocked down again, nor brought back early by a second call.
  if (down_ || !Player) return;
  down_ = true;
  if (StickmanPrefab) {
    StickmanPrefab->transform()->SetPosition(Player->transform()->position());
    StickmanPrefab->transform()->SetRotation(Player->transform()->rotation());
  }
  Player->SetActive(false);
  if (StickmanPrefab) StickmanPrefab->SetActive(true);
  if (auto* source = GetComponent<engine::AudioSource>(); source && sound) source->PlayOneShot(sound);
  Invoke("PlayerActive", kDownTime);
}

void HitController::PlayerActive() {
  down_ = false;
  if (Player) Player->SetActive(true);
  if (StickmanPrefab) StickmanPrefab->SetActive(false);
}
