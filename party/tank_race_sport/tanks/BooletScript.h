#pragma once
// A shell (or laser bolt), named after the tank that fired it: flies on the impulse it gets on
// its first frame and ends on its first counted contact, by the rules of the game it plays.
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObjectCore.h"

class BooletScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> BigExplosion, HolePrefab, ExplosionPrefab;
  float ForcePower = 0;
  bool IsDeathMatch = false;
  bool IsCaptureFlag = false;
  std::string PlayerTag;
  std::string MyTag;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Place(const engine::Ref<engine::GameObject>& prefab, bool rotated);
  bool done_ = false;
};
