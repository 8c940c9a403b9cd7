#pragma once
// A level button of the menu's level lists; the button object's name is its level number. It
// is locked, grey and not pressable while that level is above the highest unlocked one of the
// chosen mode; pressing it makes the level the one to play (a replay when it lies below).
#include "engine/scene/Component.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Object.h"

class PlayerHUDCanvas;

class LevelSelectMode0 : public engine::Behaviour {
  ENGINE_MESSAGES(LevelSelectMode0, engine::Behaviour, {"Selected", &LevelSelectMode0::Selected},
                  {"SelectedTime", &LevelSelectMode0::SelectedTime})

 public:
  engine::Ref<PlayerHUDCanvas> hud;  // the persistent HUD's when empty
  bool isLock0 = false;  // locked in the kill mode
  bool isLock1 = false;  // locked in the survival mode

  // The level number the object's name gives; 0 when it is not a number.
  int Level() const;
  // The kill-mode button.
  void Selected();
  // The survival-mode button.
  void SelectedTime();

  void Start() override;
  void Update() override;

 private:
  PlayerHUDCanvas* Hud() const;
  void Locks();
  // The lock of the chosen mode sets the look: white and pressable, or grey and not.
  void Look();
  // Chooses this level in one mode; false when the button is locked.
  bool Choose(int mode);
};
