#pragma once
// Hides its renderer while the battle camera is nearer than 5 units.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

class ClipNearScript : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Routine Bind();
  engine::Ref<engine::Transform> selfTrans, cameraTrans;
  bool init = false;
};
