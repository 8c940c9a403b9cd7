#pragma once
// The lock over a party game button (its parent, whose object name is the game's unlock name).
// While the host offers videos it covers the button until the game's unlock key holds that
// name; a tap asks for rewarded video 3. Once hidden it stays hidden for the scene.
#include "engine/scene/GameObjectCore.h"

class LockButton : public engine::Behaviour {
  ENGINE_MESSAGES(LockButton, engine::Behaviour, {"UnlockItemForVideo", &LockButton::UnlockItemForVideo})

 public:
  bool isLock = false;

  void Start() override;
  void Update() override;
  void UnlockItemForVideo();
};
