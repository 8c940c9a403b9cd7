/*
 * Checks calls made by method name: messages sent at once to an object, its parents or its
 * children, and delayed or repeated calls run by the frame loop. Components list their callable
 * methods in ENGINE_MESSAGES, and each records its calls in its own fields. Delayed calls need
 * frames to pass before the result can be read, while sent messages can be checked straight away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

struct DamagePackage {
  float amount;
};

class Listener : public Behaviour {
  // Only names in this table can be reached by message or Invoke. The methods differ in parameter
  // and return type, so the tests cover no argument, a number, a struct, a string and a routine.
  ENGINE_MESSAGES(Listener, Behaviour, {"Ping", &Listener::Ping}, {"Hit", &Listener::Hit},
                  {"Damage", &Listener::Damage}, {"Name", &Listener::Name}, {"Tick", &Listener::Tick},
                  {"Later", &Listener::Later})
  std::vector<std::string> got;
  void Ping() { got.push_back("Ping"); }
  void Hit(float amount) { got.push_back("Hit " + std::to_string(static_cast<int>(amount))); }
  void Damage(DamagePackage d) { got.push_back("Damage " + std::to_string(static_cast<int>(d.amount))); }
  void Name(std::string s) { got.push_back("Name " + s); }
  // Stores the frame number so that a test can tell in which frame a delayed call ran.
  void Tick() { got.push_back("Tick@" + std::to_string(Time::frameCount())); }
  Routine Later() {
    co_await WaitForSeconds(0.1f);
    got.push_back("Later done");
  }
};

// Declares only "Ping" and counts it; a second, unrelated class shows that delivery goes by name
// and not by type.
class Other : public Behaviour {
  ENGINE_MESSAGES(Other, Behaviour, {"Ping", &Other::Ping})
  int pings = 0;
  void Ping() { ++pings; }
};

}  // namespace

TEST(Messages, ReachEveryComponentThatDeclaresTheName) {
  Sim sim;
  GameObject* go = GameObject::Create("Target");
  auto* a = go->AddComponent<Listener>();
  auto* b = go->AddComponent<Other>();
  // A second Listener on the same object: a delivery that stopped at the first match of each class
  // would miss it.
  auto* c = go->AddComponent<Listener>();
  go->SendMessage("Ping");
  EXPECT_EQ(a->got, std::vector<std::string>{"Ping"});
  EXPECT_EQ(c->got, std::vector<std::string>{"Ping"});
  EXPECT_EQ(b->pings, 1);
}

TEST(Messages, ArgumentsOfAnyTypeAndMismatchesLogged) {
  Sim sim;
  GameObject* go = GameObject::Create("Target");
  auto* l = go->AddComponent<Listener>();
  // The handler takes a float and prints it as a whole number, so 3 arrives as 3.0f and is noted
  // as "Hit 3".
  go->SendMessage("Hit", 3);  // int to float
  go->SendMessage("Damage", DamagePackage{7});
  go->SendMessage("Name", std::string("x"));
  // A string literal has to reach a std::string parameter just as the std::string above does.
  go->SendMessage("Name", "y");
  go->SendMessage("Ping", 42);  // a method without parameters ignores the argument
  EXPECT_EQ(l->got, (std::vector<std::string>{"Hit 3", "Damage 7", "Name x", "Name y", "Ping"}));
  // A string can't become a DamagePackage, so the mismatch is logged.
  go->SendMessage("Damage", std::string("wrong"));
  EXPECT_TRUE(sim.log().Contains("does not fit", LogLevel::Error));
  go->SendMessage("Nobody");
  EXPECT_TRUE(sim.log().Contains("has no receiver", LogLevel::Error));
  // Cleared so that the count below covers only the send that allows having no receiver.
  sim.log().Clear();
  go->SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(sim.log().Count(LogLevel::Error), 0);
}

TEST(Messages, UpwardsAndBroadcast) {
  Sim sim;
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root->transform());
  GameObject* leaf = GameObject::Create("Leaf", mid->transform());
  auto* r = root->AddComponent<Other>();
  auto* m = mid->AddComponent<Other>();
  auto* l = leaf->AddComponent<Other>();
  // The upward send starts with the leaf itself and goes on to the root; the broadcast starts with
  // the root and goes down. Each object is thus reached twice, once per send.
  leaf->SendMessageUpwards("Ping");
  root->BroadcastMessage("Ping");
  EXPECT_EQ(r->pings, 2);
  EXPECT_EQ(m->pings, 2);
  EXPECT_EQ(l->pings, 2);
}

TEST(Invoke, ZeroAndNegativeDelaysRunInTheSameFramesRoutinePass) {
  Sim sim;
  auto* l = GameObject::Create("I")->AddComponent<Listener>();
  sim.Frames(1);
  // Even with no delay the call is queued, not made here. Frame 1 is already over, so both calls
  // run in frame 2, the negative delay being treated like zero.
  l->Invoke("Tick", 0);
  l->Invoke("Tick", -1);
  EXPECT_TRUE(l->IsInvoking("Tick"));
  EXPECT_TRUE(l->got.empty());
  sim.Frames(1);
  EXPECT_EQ(l->got, (std::vector<std::string>{"Tick@2", "Tick@2"}));
  // Without a name this asks for any pending call; calls that run once leave the queue afterwards.
  EXPECT_FALSE(l->IsInvoking());
}

TEST(Invoke, RepeatingCallRunsAtMostOncePerFrameAndKeepsItsCadence) {
  Sim sim;
  auto* l = GameObject::Create("R")->AddComponent<Listener>();
  l->InvokeRepeating("Tick", 0, 0.001f);  // due many times a frame
  // A frame at 60 a second lasts about 16.7 ms, in which the 1 ms period falls due some 16 times.
  // The missed ones are not made up, so five frames give five calls.
  sim.Frames(5);
  EXPECT_EQ(l->got.size(), 5u);
  l->CancelInvoke("Tick");
  sim.Frames(2);
  EXPECT_EQ(l->got.size(), 5u);

  // A period of 0.1 s at 60 frames a second: due at 0.1, 0.2, ... from the call.
  auto* m = GameObject::Create("M")->AddComponent<Listener>();
  m->InvokeRepeating("Tick", 0.1f, 0.1f);
  // Calls fall due at 0.1, 0.2 and so on up to 1.0, ten in all. Adding the period to the frame
  // that ran the call, instead of to the due time, could let the cadence slip.
  sim.Seconds(1.0 + 1e-6);
  EXPECT_EQ(m->got.size(), 10u);
}

TEST(Invoke, UnknownMethodIsLoggedAndStopsWithItsOwner) {
  Sim sim;
  auto* l = GameObject::Create("U")->AddComponent<Listener>();
  l->Invoke("Missing", 0);
  sim.Frames(1);
  EXPECT_TRUE(sim.log().Contains("Missing", LogLevel::Error));
  // Still waiting when its object is destroyed; the second that follows goes well past the 0.5 s
  // at which it would have run.
  l->Invoke("Tick", 0.5f);
  Destroy(l->gameObject());
  sim.Seconds(1);  // no crash, no call
}

TEST(Invoke, MethodReturningARoutineStartsIt) {
  Sim sim;
  auto* l = GameObject::Create("C")->AddComponent<Listener>();
  // Started by name through the same message table. The routine waits 0.1 s, so 0.2 s is enough
  // for it to finish.
  l->StartCoroutine("Later");
  sim.Seconds(0.2);
  EXPECT_EQ(l->got, std::vector<std::string>{"Later done"});
}
