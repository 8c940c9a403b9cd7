#pragma once
// The hand reset button: removes the object held in the first-person hands.
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class ResetarMao : public engine::Behaviour {
  ENGINE_MESSAGES(ResetarMao, engine::Behaviour, {"Mao", &ResetarMao::Mao})

 public:
  engine::Ref<engine::GameObject> FPSItemView;  // the item view found by the last press

  void Mao();
};
