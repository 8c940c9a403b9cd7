#include "engine/physics/detail/Contacts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/NavMeshAgent.h"

namespace engine::detail {

bool IsPhysicsComponent(const Component* c) {
  return dynamic_cast<const Collider*>(c) || dynamic_cast<const Collider2D*>(c) ||
         dynamic_cast<const NavMeshAgent*>(c);
}

bool HasReceivers(const GameObject* go) {
  for (const auto& c : go->components())
    if (dynamic_cast<const Behaviour*>(c.get()) && !IsPhysicsComponent(c.get())) return true;
  return false;
}

void CollectReceivers(GameObject* self, GameObject* bodyObject, std::vector<Ref<Behaviour>>& out) {
  out.clear();
  auto add = [&](GameObject* go) {
    if (!go || !go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
      if (c->IsDestroying() || IsPhysicsComponent(c.get())) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    }
  };
  add(self);
  if (bodyObject != self) add(bodyObject);
}

}  // namespace engine::detail
