#pragma once
// The text display of the survival gold (preference "Gold"), with a "+N" pop-up.
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

class ShowGold : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> Gold;      // its own text (taken from its object when unset)
  engine::Ref<engine::Text> PlusGold;  // the "+N" text
  engine::Ref<engine::GameObject> Icon;  // its animator's bool "Anim" restarts the icon animation

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  // The text = "Gold" as a decimal number.
  void Updategold();
  // Shows "+gold" for 0.2 s and restarts the icon animation.
  void UpdategoldAnim(int gold);

 private:
  void SetAnim(bool on);
  engine::Routine EndAnim();
  engine::Routine HidePlus();
};
