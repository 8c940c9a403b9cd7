#pragma once
// Follows another object's visibility: hides its own object while that one is inactive.
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class Desativar : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Base;

  void Start() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow();
};
