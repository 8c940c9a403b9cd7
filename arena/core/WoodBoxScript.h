#pragma once
// A breakable crate: falls in after 20 s, breaks once its health is gone and rolls a drop.
#include "engine/scene/Component.h"

class WoodBoxScript : public engine::Behaviour {
 public:
  float hp = 10;

  void Start() override;
  void Update() override;
  // Takes the damage unchanged; at 0 or less the crate breaks, once: later hits of the same
  // frame find it broken and do nothing.
  void OnHit(float damage);
  bool Broken() const { return broken; }

 private:
  float startTime = 0;
  bool broken = false;
};
