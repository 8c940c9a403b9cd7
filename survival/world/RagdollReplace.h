#pragma once
// On a dead body: once DisableDelay has passed and the body lies still, its physics is frozen
// and its colliders removed, so settled bodies cost nothing.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

class RagdollReplace : public engine::Behaviour {
 public:
  float DisableDelay = 5;
  engine::Ref<engine::GameObject> RootRagdoll;  // the first body below with a rigid body when empty
  float timeTemp = 0;                            // creation time

  void Awake() override;
  void Update() override;
};
