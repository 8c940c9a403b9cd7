/*
 * The agent object walks to the targets it is given, but is put back on its owner once it gets
 * DistanceLimit or more away.
 */
#include "survival/world/NavAgent.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

void NavAgent::Awake() {
  navMeshAgent = GetComponent<engine::NavMeshAgent>();
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->avoidancePriority = engine::Random::RangeI(0, 100);
  if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(Show);
}

bool NavAgent::SetTarget(const engine::Vector3& pos) {
  // False means that there is no agent component or that the agent refused the destination.
  engine::NavMeshAgent* agent = navMeshAgent.get();
  return agent && agent->SetDestination(pos);
}

void NavAgent::Update() {
  engine::GameObject* owner = Owner.get();
  // An owner shrunk to almost nothing counts as gone too: the squared limit 1e-6 is a scale vector
  // of length 0.001.
  if (!owner || owner->transform()->localScale().sqrMagnitude() < 1e-6f) {
    engine::Destroy(gameObject());
    return;
  }
  const engine::Vector3 at = owner->transform()->position();
  if ((transform()->position() - at).magnitude() >= DistanceLimit) transform()->SetPosition(at);
}
