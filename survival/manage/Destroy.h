#pragma once
// A floating text: rises 1.5 units a second and is gone 1.33 s after it starts.
#include "engine/scene/Component.h"

class Destroy : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
};
