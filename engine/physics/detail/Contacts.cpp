/*
 * Picks the behaviours that get contact calls. Receiver is the shared filter; HasReceivers gives a
 * quick yes or no, and CollectReceivers also drops inactive objects and dying components, so its
 * list can be empty after a yes.
 */
#include "engine/physics/detail/Contacts.h"

namespace engine::detail {

namespace {
Behaviour* Receiver(Component* c) {
  Behaviour* b = c->AsBehaviour();
  return b && b->TakesContactCalls() ? b : nullptr;
}
}  // namespace

bool HasReceivers(const GameObject* go) {
  for (const auto& c : go->components())
    if (Receiver(c.get())) return true;
  return false;
}

void CollectReceivers(GameObject* self, GameObject* bodyObject, std::vector<Ref<Behaviour>>& out) {
  out.clear();
  auto add = [&](GameObject* go) {
    if (!go || !go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
      if (c->IsDestroying()) continue;
      if (Behaviour* b = Receiver(c.get())) out.emplace_back(b);
    }
  };
  add(self);
  // When collider and body share an object it is added once, or its behaviours would be called
  // twice.
  if (bodyObject != self) add(bodyObject);
}

}  // namespace engine::detail
