/*
 * Carries out the scene object's operations that go through the current Runtime: creating,
 * activating, attaching components, sending messages by name, finding by name or tag, and copying.
 * The runtime holds the object list and does the delivery and cloning, while this code picks the
 * targets. The finds scan that list from the start on each call, so the first match in list order
 * wins. A message that reached no receiver is logged as an error only if the options require one.
 */
#include "engine/scene/GameObjectCore.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return Runtime::Current().NewObject(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Runtime::Current().NewObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
  // An unchanged flag returns early, so the runtime hears only of real changes. On a template the
  // flag is just recorded.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!template_) Runtime::Current().OnActiveChanged(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, uint8_t steps) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->ownTransform_ = transform_;
  components_.push_back(std::move(component));
  // Must come before OnAttached: GetComponent remembers null results too, so a cached miss for
  // this type would otherwise hide the new component from look-ups made during that call.
  ComponentsChanged();
  Runtime::Current().OnAttached(*c, steps);
  return c;
}

void GameObject::SendMessage(std::string_view method, std::any arg, SendMessageOptions options) {
  bool received = Runtime::Current().Deliver(*this, method, arg);
  if (!received && options == SendMessageOptions::RequireReceiver)
    Debug::LogError("SendMessage " + std::string(method) + " has no receiver on " + name);
}

void GameObject::SendMessageUpwards(std::string_view method, std::any arg, SendMessageOptions options) {
  bool received = false;
  for (Transform* t = transform_; t; t = t->parent()) {
    Ref<Transform> next(t->parent());
    // The |= evaluates the call every time, so a parent still gets the message after a lower
    // object has received it.
    received |= Runtime::Current().Deliver(*t->gameObject(), method, arg);
    if (!next) break;
  }
  if (!received && options == SendMessageOptions::RequireReceiver)
    Debug::LogError("SendMessageUpwards " + std::string(method) + " has no receiver on " + name);
}

void GameObject::BroadcastMessage(std::string_view method, std::any arg, SendMessageOptions options) {
  // Targets are gathered before the first delivery, so receivers that change the tree do not
  // disturb the walk.
  std::vector<Ref<GameObject>> targets;
  std::vector<Transform*> stack{transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    // An inactive child drops out with its whole subtree, but the starting object is kept even
    // when it is inactive itself.
    if (!t->gameObject()->activeInHierarchy_ && t != transform_) continue;
    targets.emplace_back(t->gameObject());
    // Pushed in reverse because the stack pops the last one first: with children A and B the order
    // is this object, A, A's descendants, then B.
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
  }
  bool received = false;
  for (auto& go : targets)
    if (go) received |= Runtime::Current().Deliver(*go, method, arg);
  if (!received && options == SendMessageOptions::RequireReceiver)
    Debug::LogError("BroadcastMessage " + std::string(method) + " has no receiver on " + name);
}

GameObject* GameObject::Find(std::string_view path) {
  bool rooted = !path.empty() && path.front() == '/';
  if (rooted) path.remove_prefix(1);
  size_t slash = path.find('/');
  // "/Level/Door/Knob" is rooted, with first "Level" and rest "Door/Knob". A plain "Level" has no
  // slash, so rest is empty and the name alone decides.
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (auto& go : Runtime::Current().objects()) {
    if (!go || !go->activeInHierarchy_ || go->name != first) continue;
    if (rooted && go->transform_->parent()) continue;
    if (rest.empty()) return go.get();
    // A match that lacks the rest of the path does not end the search; a later object of the same
    // name is tried.
    if (Transform* t = go->transform_->Find(rest)) return t->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (auto& go : Runtime::Current().objects())
    if (go && go->activeInHierarchy_ && go->tag == tag) return go.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (auto& go : Runtime::Current().objects())
    if (go && go->activeInHierarchy_ && go->tag == tag) out.push_back(go.get());
  return out;
}

std::vector<GameObject*> GameObject::All() {
  std::vector<GameObject*> out;
  // Inactive objects are kept here, and the finds by type filter them out when asked to.
  for (auto& go : Runtime::Current().objects())
    if (go) out.push_back(go.get());
  return out;
}

GameObject* GameObject::Instantiate(const GameObject* original) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is null");
    return nullptr;
  }
  return Runtime::Current().Clone(original, nullptr);
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is null");
    return nullptr;
  }
  return Runtime::Current().Clone(original, parent);
}

GameObject* GameObject::Instantiate(const GameObject* original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is null");
    return nullptr;
  }
  Runtime& rt = Runtime::Current();
  // The pose is set before the copy wakes up.
  Runtime::AuthoringScope scope(rt);
  GameObject* copy = rt.Clone(original, parent);
  // Has to run while the scope is still open, which it is until this function returns.
  if (copy) copy->transform_->SetPositionAndRotation(position, rotation);
  return copy;
}

Component* GameObject::CorrespondingComponent(const Component* original, const GameObject* copyRoot) {
  // Walk the same path of child indices and the same component index in the copy.
  std::vector<int> path;
  const Transform* t = original->transform();
  const GameObject* originalRoot = original->gameObject();
  while (t->parent() && t->gameObject() != originalRoot) {
    path.push_back(t->GetSiblingIndex());
    t = t->parent();
  }
  const GameObject* at = copyRoot;
  for (auto it = path.rbegin(); it != path.rend(); ++it) at = at->transform_->GetChild(*it)->gameObject();
  const auto& from = original->gameObject()->components_;
  // Matching is by position: index 2 in the original's list pairs with index 2 in the copy's, so
  // copying must keep the component order. If the copy's list is too short the result is null,
  // which the Instantiate templates hand on to their caller.
  for (size_t i = 0; i < from.size(); ++i)
    if (from[i].get() == original && i < at->components_.size()) return at->components_[i].get();
  return nullptr;
}

}  // namespace engine
