#pragma once
// A ninja's weapon meeting another colour's weapon: a whoosh, a star, and the other weapon
// knocked back.
#include <string>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/GameObjectCore.h"
#include "party/tank_race_sport/ninja/NinjaScript.h"

class WooshScript : public engine::Behaviour {
 public:
  std::string MyTag;  // the ninja's colour tag, "RedTeam"
  float force = 300;
  engine::Ref<engine::GameObject> StarEffect;  // template
  engine::Ref<NinjaScript> Ninja;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};
