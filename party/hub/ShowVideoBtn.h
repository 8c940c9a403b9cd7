#pragma once
// Keeps the children "Button", "BlueWin", "RedWin", "GreenWin" and "YellowWin" of its object;
// nothing reads them.
#include "engine/scene/GameObjectCore.h"

class ShowVideoBtn : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Btn, win1, win2, win3, win4;

  void Start() override;
};
