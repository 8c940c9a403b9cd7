/*
 * Hides the lock once its game is unlocked, and turns a tap into a video request that
 * MenuController later rewards.
 */
#include "party/hub/LockButton.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "party/hub/MenuController.h"
#include "services/GlobalValue.h"
#include "services/Service.h"

void LockButton::Start() {
  if (auto* button = GetComponent<engine::Button>()) {
    // The listener holds a Ref and tests it, so a click after this component is gone does nothing.
    engine::Ref<LockButton> self(this);
    button->onClick.AddListener([self] {
      if (self) self->UnlockItemForVideo();
    });
  }
}

void LockButton::Update() {
  if (GlobalValue::VideoAppear() != 1) {
    gameObject()->SetActive(false);
    return;
  }
  engine::Transform* parent = transform()->parent();
  if (!parent) return;
  const std::string& name = parent->gameObject()->name;
  isLock = engine::Prefs::GetString(name) == name;
  if (isLock) gameObject()->SetActive(false);
}

void LockButton::UnlockItemForVideo() {
  engine::Transform* parent = transform()->parent();
  // Set before the video is requested, because VideoRewarded reads it to learn which game to
  // unlock.
  MenuController::itemToUnlock = parent ? parent->gameObject() : nullptr;
  if (Service* service = Service::OfMainCamera()) service->CallVideo(3);
}
