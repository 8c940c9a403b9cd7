/*
 * Awake stamps the time and picks the body whose speed stands for the whole ragdoll. Update waits
 * for the delay and for that body to rest, freezes everything once and then removes this
 * component.
 */
#include "survival/world/RagdollReplace.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {
// Depth first: a child's whole branch is searched before its next sibling.
engine::GameObject* FirstBody(engine::Transform* t) {
  for (engine::Transform* child : t->children()) {
    if (child->gameObject()->GetComponent<engine::Rigidbody>()) return child->gameObject();
    if (engine::GameObject* found = FirstBody(child)) return found;
  }
  return nullptr;
}
}  // namespace

void RagdollReplace::Awake() {
  timeTemp = engine::Time::time();
  if (!RootRagdoll) RootRagdoll = FirstBody(transform());
}

void RagdollReplace::Update() {
  if (engine::Time::time() - timeTemp < DisableDelay) return;
  engine::GameObject* root = RootRagdoll.get();
  engine::Rigidbody* body = root ? root->GetComponent<engine::Rigidbody>() : nullptr;
  // The speed is compared squared, so 0.01 means 0.1 units per second. Without a root body the
  // delay alone decides.
  if (body && body->velocity().sqrMagnitude() > 0.01f) return;
  // Bodies turn kinematic before their colliders go, or they would fall through the ground.
  for (engine::Rigidbody* r : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) r->isKinematic = true;
  for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(true)) engine::Destroy(c);
  engine::Destroy(this);
}
