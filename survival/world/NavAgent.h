#pragma once
// Keeps a navigation agent object near its owner, and removes it when the owner is gone.
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class NavAgent : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Owner;
  float DistanceLimit = 1;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  bool Show = false;

  // Sends the agent towards pos.
  bool SetTarget(const engine::Vector3& pos);

  void Awake() override;
  void Update() override;
};
