#pragma once
// A door shared by every client: the server toggles IsOpen (at most once per Cooldown, only
// with the right key), and the change hook plays the animator's "IsOpen" on every machine.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/net/NetworkBehaviour.h"

class CharacterSystem;

class DoorFrame : public engine::NetworkBehaviour {
 public:
  DoorFrame() = default;
  DoorFrame(const DoorFrame&) = default;

  engine::Ref<engine::Animator> animator;  // the door's own when not set
  engine::SyncVar<bool> IsOpen{this, false, &DoorFrame::OnDoorOpen};
  float timeTemp = 0;    // time of the last change
  float Cooldown = 0.5f;
  std::string DoorKey;

  // Toggles the door when key is the door's and the cooldown has passed.
  void AccessDoor(std::string key);
  // A character that may always open it.
  void Access(CharacterSystem* character);
  // The change hook: keeps the state and shows it on the animator.
  void OnDoorOpen(bool open);
  void NetworkIsOpen(bool open) { IsOpen = open; }

  void Awake() override;
  void OnStartClient() override { OnDoorOpen(IsOpen); }
};
