// Component look-ups and message deliveries against changes made between and during them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

class Base : public Behaviour {};
class Derived : public Base {};
class Other : public Behaviour {};
// Not a component type at all, so finding it by GetComponent takes a run-time check of each
// component, not a walk up the Behaviour classes.
struct Interface {
  virtual ~Interface() = default;
};
class WithInterface : public Behaviour, public Interface {};

// Shared by all receivers in call order. It outlives a single send, so it is cleared before each
// one.
std::vector<std::string> gCalls;

class Receiver : public Behaviour {
  ENGINE_MESSAGES(Receiver, Behaviour, {"Hit", &Receiver::Hit})
 public:
  std::string label;
  Ref<Component> destroyOnHit;
  bool addOnHit = false;
  // Records itself first and then changes the object's component list, which happens while the
  // delivery is still going through its receivers.
  void Hit() {
    gCalls.push_back(label);
    if (destroyOnHit) DestroyImmediate(destroyOnHit.get());
    if (addOnHit) gameObject()->AddComponent<Receiver>()->label = "added";
  }
};

}  // namespace

TEST(Lookup, FollowsComponentsAddedAndDestroyed) {
  Sim sim;
  GameObject* go = GameObject::Create("G");
  // A failed look-up comes before the first add on purpose: a remembered "none" would have to be
  // dropped when the component arrives.
  EXPECT_EQ(go->GetComponent<Base>(), nullptr);
  auto* other = go->AddComponent<Other>();
  auto* derived = go->AddComponent<Derived>();
  EXPECT_EQ(go->GetComponent<Base>(), derived);  // by base class
  EXPECT_EQ(go->GetComponent<Derived>(), derived);
  EXPECT_EQ(go->GetComponent<Behaviour>(), other);  // the first in component order
  auto* second = go->AddComponent<Derived>();
  // Derived is first in order but now waiting for destruction, so the look-up has to move on to
  // the second one.
  Destroy(derived);
  EXPECT_EQ(go->GetComponent<Base>(), second);  // pending destruction counts as absent
  DestroyImmediate(second);
  EXPECT_EQ(go->GetComponent<Base>(), nullptr);
  sim.Frames(1);
  // Asked again after the frame in which the deferred destruction is carried out, since that
  // changes the component list once more.
  EXPECT_EQ(go->GetComponent<Base>(), nullptr);
  EXPECT_EQ(go->GetComponent<Interface>(), nullptr);
  auto* withInterface = go->AddComponent<WithInterface>();
  // The Interface part may sit at another address than the component itself, so the expected
  // pointer is converted the same way.
  EXPECT_EQ(go->GetComponent<Interface>(), static_cast<Interface*>(withInterface));
  EXPECT_EQ(other->GetComponent<Other>(), other);
}

TEST(Lookup, DeliveryFixesItsReceiversBeforeTheFirstCall) {
  Sim sim;
  GameObject* go = GameObject::Create("G");
  std::vector<Receiver*> r;
  for (int i = 0; i < 12; ++i) {  // more than fit the delivery's own room
    r.push_back(go->AddComponent<Receiver>());
    r.back()->label = std::to_string(i);
    // Puts a component without the message after receivers 1, 5 and 9, so receivers are not simply
    // neighbours in the list.
    if (i % 4 == 1) go->AddComponent<Other>();
  }
  // Receiver 0 destroys the one right after it, and receiver 9 the very last one; both victims are
  // still waiting for their call.
  r[0]->destroyOnHit = r[1];
  r[9]->destroyOnHit = r[11];
  r[2]->addOnHit = true;
  gCalls.clear();
  go->SendMessage("Hit");
  // 1 and 11 are destroyed before their turn and skipped. The component added by 2 is not called,
  // because it was not there when the delivery began.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"0", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  gCalls.clear();
  r[2]->addOnHit = false;
  go->SendMessage("Hit");
  // The added receiver now takes part and comes last. Nothing more is destroyed, as the targets
  // are already gone.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"0", "2", "3", "4", "5", "6", "7", "8", "9", "10", "added"}));
}
