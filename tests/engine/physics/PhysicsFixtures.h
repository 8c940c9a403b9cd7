/*
 * Builders place a named object and hand back the component a test goes on to adjust, and Journal
 * turns contact callbacks into text. A test passes its own vector to Listen, runs the simulation
 * and compares the strings, often through Changes so that the number of stays does not matter.
 */
#pragma once
// Small scenes for the physics suites: boxes, balls and a journal of contact calls.
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Transform.h"

namespace physics_test {

using namespace engine;

// Has no body: the box is a static collider until the caller adds a Rigidbody.
inline BoxCollider* MakeBox(const std::string& name, Vector3 pos, Vector3 size = Vector3(1, 1, 1), int layer = 0) {
  GameObject* go = GameObject::Create(name);
  go->layer = layer;
  go->transform()->SetPosition(pos);
  auto* box = go->AddComponent<BoxCollider>();
  box->size = size;
  return box;
}

inline Rigidbody* MakeBall(const std::string& name, Vector3 pos, float radius = 0.5f, float bounciness = 0) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(pos);
  auto* s = go->AddComponent<SphereCollider>();
  s->radius = radius;
  s->material.bounciness = bounciness;
  return go->AddComponent<Rigidbody>();
}

// Writes "<label>:<event>:<other object>" for every contact call it receives.
class Journal : public Behaviour {
 public:
  std::string label;
  // Not owned: the vector must live for as long as contact calls can arrive. While it is null,
  // calls are dropped.
  std::vector<std::string>* out = nullptr;

  void Note(const std::string& what, GameObject* other) {
    // A null other object is still logged, as "?", so no call goes missing from the count.
    if (out) out->push_back(label + ":" + what + ":" + (other ? other->name : std::string("?")));
  }
  void OnTriggerEnter(Collider& c) override { Note("TriggerEnter", c.gameObject()); }
  void OnTriggerStay(Collider& c) override { Note("TriggerStay", c.gameObject()); }
  void OnTriggerExit(Collider& c) override { Note("TriggerExit", c.gameObject()); }
  void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c.gameObject); }
  void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.gameObject); }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.gameObject); }
  void OnTriggerEnter2D(Collider2D& c) override { Note("TriggerEnter2D", c.gameObject()); }
  void OnTriggerStay2D(Collider2D& c) override { Note("TriggerStay2D", c.gameObject()); }
  void OnTriggerExit2D(Collider2D& c) override { Note("TriggerExit2D", c.gameObject()); }
  void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter2D", c.gameObject); }
  void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay2D", c.gameObject); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit2D", c.gameObject); }
};

// Attach it before stepping, since earlier contacts are not caught up on. Several journals may
// share one vector; the labels then tell them apart.
inline Journal* Listen(GameObject* go, const std::string& label, std::vector<std::string>* out) {
  auto* j = go->AddComponent<Journal>();
  j->label = label;
  j->out = out;
  return j;
}

// The entries that are not stays, in order.
inline std::vector<std::string> Changes(const std::vector<std::string>& all) {
  std::vector<std::string> out;
  // Looks for "Stay" anywhere in the entry, so a label or object name containing that word would
  // be dropped as well.
  for (const auto& e : all)
    if (e.find("Stay") == std::string::npos) out.push_back(e);
  return out;
}

}  // namespace physics_test
