#pragma once
// The supply plane: flies on its first impulse and drops one bonus box in each drop zone it
// crosses ("SpawnPos"), a short random while after entering it; it ends at "Finish".
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObjectCore.h"

class PlaneScript : public engine::Behaviour {
 public:
  float ForcePower = 0;
  engine::Ref<engine::GameObject> BoxPrefab;
  engine::Ref<engine::Transform> SpawnTransform;
  float WaitTime = 0;
  bool IsPosition = false;
  float RandomCount = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
