#pragma once
// A blast that hurts and pushes everything around it once, when it appears, then stays a while
// for its effects. Its hits carry the owner's team only with IgnoreTeam, so that the owner's
// team mates are spared; otherwise they hurt everyone.
#include <cstdint>
#include <string>
#include <vector>

#include "survival/world/DamageBase.h"

class Explosion : public DamageBase {
 public:
  Explosion() = default;
  Explosion(const Explosion&) = default;

  bool IgnoreTeam = false;
  float Duration = 3;  // lifetime of the explosion object
  float Force = 100;
  float Radius = 30;
  uint8_t Damage = 100;
  std::vector<std::string> BlockerTag{"Scene"};  // not consulted

  void Start() override;
};
