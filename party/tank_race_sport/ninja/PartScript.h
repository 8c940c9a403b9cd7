#pragma once
// A ninja's body part: another colour's weapon costs its ninja the part's damage, a hazard
// three times that; either flashes the part, shows a star and knocks the other body back.
#include <string>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/GameObjectCore.h"
#include "party/tank_race_sport/ninja/NinjaScript.h"

class PartScript : public engine::Behaviour {
  ENGINE_MESSAGES(PartScript, engine::Behaviour, {"LayerOff", &PartScript::LayerOff})

 public:
  static constexpr float kHazardFactor = 3;

  std::string MyTag;
  float Damage = 0;
  float force = 300;
  engine::Ref<engine::GameObject> WhiteLayer;
  engine::Ref<engine::GameObject> StarEffect;  // template
  engine::Ref<NinjaScript> Ninja;

  // Whether a collider's tag is one of the four weapon tags.
  static bool IsWeaponTag(const std::string& tag);
  // The push given to the other body: from the part (in the screen plane) to the contact.
  static engine::Vector3 KnockBack(const engine::Vector3& partPosition, const engine::Vector3& contact, float force);

  void LayerOff();

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};
