#pragma once
// The red splash over the battle camera (on its child "Screen_Blood"): a hit shows it at full
// strength and it fades out over two seconds, in steps of at least 0.03 s.
#include <string>

#include "engine/scene/Component.h"

class ScreenBloodScript : public engine::Behaviour {
 public:
  std::string alphaPropertyName = "_Alpha";

  void Start() override;
  void Update() override;
  // Shows the splash at `damage` clamped to 0..1.
  void NewBlood(float damage);
  float Alpha() const { return alpha; }

 private:
  float alpha = 0;
  float elapsed = 0;
};
