/*
 * Toggles a door behind a key and cooldown check; Access passes the door's own key, so only the
 * cooldown can refuse it.
 */
#include "survival/world/DoorFrame.h"

#include "engine/core/Clock.h"

void DoorFrame::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void DoorFrame::AccessDoor(std::string key) {
  const float now = engine::Time::time();
  // A call exactly Cooldown after the last change is still refused.
  if (key != DoorKey || now - timeTemp <= Cooldown) return;
  NetworkIsOpen(!IsOpen);
  timeTemp = now;
}

void DoorFrame::Access(CharacterSystem*) { AccessDoor(DoorKey); }

void DoorFrame::OnDoorOpen(bool open) {
  NetworkIsOpen(open);
  if (engine::Animator* a = animator.get()) a->SetBool("IsOpen", open);
}
