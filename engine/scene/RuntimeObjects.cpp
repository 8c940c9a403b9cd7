/*
 * Creates, activates and tears down scene objects and their components. A new object goes into
 * objects_ or templates_, and attached behaviours get slots in the step lists. Awaken then runs
 * Awake and enables behaviours, at once or when the outermost authoring scope closes; a first
 * enable queues Start, and only a started, enabled behaviour fills its run slots. Destroy just
 * marks and queues, while FinishDestroy runs the disable and destroy steps, empties the handles
 * and moves the owner to graveyard_, so raw pointers up the stack outlive the call.
 */
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/detail/Schedule.h"

namespace engine {

// ---- objects and components ---------------------------------------------------------------

Runtime::AuthoringScope::AuthoringScope(Runtime& rt) : rt_(rt) { rt_.authoringDepth_++; }

Runtime::AuthoringScope::~AuthoringScope() {
  // An inner scope only lowers the count; the outermost does the work. An object may be held
  // several times, once when created and once per attached component, which is harmless because
  // Awaken skips what is already awake.
  if (--rt_.authoringDepth_ > 0) return;
  // Awake and enable every held object in the order it was authored; activations made by
  // those steps hold more objects, which are taken in turn.
  for (size_t i = 0; i < rt_.heldObjects_.size(); ++i) {
    GameObject* go = rt_.heldObjects_[i].get();
    if (go && go->activeInHierarchy_) rt_.Awaken(*go);
  }
  rt_.heldObjects_.clear();
}

GameObject* Runtime::NewObject(std::string name, Transform* parent) {
  detail::SceneChanged();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->serial_ = nextSerial_++;
  go->template_ = templateDepth_ > 0;
  auto t = std::make_unique<Transform>();
  t->gameObject_ = go;
  t->ownTransform_ = t.get();
  t->serial_ = nextSerial_++;
  t->awoken_ = true;
  go->transform_ = t.get();
  go->components_.push_back(std::move(t));
  if (go->template_) {
    go->index_ = templates_.size();
    templates_.push_back(std::move(owned));
    if (!parent) templateRoots_.push_back(go);
  } else {
    // Equal to the position in the list, so FinishDestroy reaches the owner without a search;
    // Compact renumbers after closing gaps.
    go->index_ = objects_.size();
    objects_.push_back(std::move(owned));
  }
  if (parent) {
    if (parent->gameObject()->template_ != go->template_) {
      Debug::LogError("cannot create " + go->name + " under " + parent->name() +
                      ": templates and scene objects do not mix");
    } else {
      go->transform_->parent_ = parent;
      parent->children_.push_back(go->transform_);
    }
  }
  // Templates stay inactive whatever their parent, which keeps them from being awoken or enabled.
  go->activeInHierarchy_ = !go->template_ && (!go->transform_->parent_ || go->transform_->parent_->gameObject()->activeInHierarchy_);
  if (authoringDepth_ > 0 && !go->template_) heldObjects_.emplace_back(go);
  return go;
}

void Runtime::OnAttached(Component& c, uint8_t steps) {
  c.serial_ = nextSerial_++;
  GameObject& go = *c.gameObject_;
  if (go.template_) {
    // The mask is kept, but no slots are taken, so a template's behaviours are in no step list.
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->steps_ = steps;
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    b->steps_ = steps;
    for (int k = 0; k < 4; ++k)
      if (steps & (1 << k)) {
        b->slots_[k] = static_cast<int>(lists_[k].listed.size());
        lists_[k].listed.push_back(b);
        // Null until RefreshSteps fills it; pushed together with `listed` so that one slot number
        // fits both arrays.
        lists_[k].run.push_back(nullptr);
      }
  }
  if (authoringDepth_ > 0) {
    heldObjects_.emplace_back(&go);
    return;
  }
  if (go.activeInHierarchy_) Awaken(go);
}

void Runtime::Awaken(GameObject& go) {
  // Awake or OnEnable may destroy this very object; the handle then reads empty and ends the loop,
  // while the memory itself waits in graveyard_.
  Ref<GameObject> alive(&go);
  for (size_t i = 0; alive && i < go.components_.size(); ++i) {
    Component* c = go.components_[i].get();
    if (c->destroying_) continue;
    if (!c->awoken_) {
      // Set before the call: attaching a component inside Awake can re-enter Awaken for the same
      // object, and this component must not awake twice.
      c->awoken_ = true;
      c->Awake();
      if (!alive || i >= go.components_.size() || go.components_[i].get() != c) continue;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled_ && !b->activeAndEnabled_ && go.activeInHierarchy_)
      EnableBehaviour(*b);
  }
}

void Runtime::RefreshSteps(Behaviour& b) {
  bool run = b.activeAndEnabled_ && b.started_;
  for (int k = 0; k < 4; ++k)
    if (b.slots_[k] >= 0) lists_[k].run[b.slots_[k]] = run ? &b : nullptr;
}

void Runtime::EnableBehaviour(Behaviour& b) {
  b.activeAndEnabled_ = true;
  RefreshSteps(b);
  b.OnEnable();
  // OnEnable may have disabled the behaviour again, hence the second look at the flag. One that
  // has already started is not queued, as RefreshSteps has put it back into its lists;
  // startQueued_ stops a quick off and on from queuing it twice.
  if (!b.started_ && !b.startQueued_ && b.activeAndEnabled_) {
    b.startQueued_ = true;
    pendingStart_.emplace_back(&b);
  }
}

void Runtime::DisableBehaviour(Behaviour& b) {
  // A queued start is left in place; StartPhase drops it if the behaviour is still disabled by
  // then. Routines are not stopped here, only on deactivation or destruction.
  b.activeAndEnabled_ = false;
  RefreshSteps(b);
  b.OnDisable();
}

void Runtime::OnEnabledChanged(Behaviour& b) {
  detail::SceneChanged();
  GameObject& go = *b.gameObject_;
  // Before Awake a change needs no step, because Awaken reads enabled_ itself.
  if (go.template_ || !b.awoken_) return;
  if (b.enabled_ && go.activeInHierarchy_ && !b.activeAndEnabled_)
    EnableBehaviour(b);
  else if (!b.enabled_ && b.activeAndEnabled_)
    DisableBehaviour(b);
}

void Runtime::OnActiveChanged(GameObject& root) {
  detail::SceneChanged();
  // First settle every flag of the subtree, then run the steps, so that each step sees the
  // final state of the hierarchy.
  std::vector<Ref<GameObject>> changed;
  std::vector<std::pair<Transform*, bool>> stack;
  Transform* parent = root.transform_->parent_;
  stack.push_back({root.transform_, parent ? parent->gameObject()->activeInHierarchy_ : true});
  while (!stack.empty()) {
    auto [t, parentActive] = stack.back();
    stack.pop_back();
    GameObject& go = *t->gameObject();
    bool now = parentActive && go.activeSelf_;
    if (now != go.activeInHierarchy_) {
      go.activeInHierarchy_ = now;
      changed.emplace_back(&go);
    }
    // Pushed last to first, so that the first child is popped first and steps run parent first, in
    // child order.
    for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back({*it, now});
  }
  for (auto& ref : changed) {
    GameObject* go = ref.get();
    if (!go) continue;
    // Read again here, since the steps of an earlier object may have switched this one back.
    if (go->activeInHierarchy_) {
      if (authoringDepth_ > 0)
        heldObjects_.emplace_back(go);
      else
        Awaken(*go);
    } else {
      for (size_t i = 0; i < go->components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) {
          if (b->activeAndEnabled_ && !go->activeInHierarchy_) DisableBehaviour(*b);
          // Outside the test above: deactivation also ends the routines of behaviours that were
          // not enabled.
          KillRoutinesOf(*b);
        }
    }
  }
}

void Runtime::Destroy(Object* object, float delay) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object); go && go->template_) {
    Debug::LogError("templates cannot be destroyed: " + go->name);
    return;
  }
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("a Transform cannot be destroyed; destroy its object instead: " + c->name());
      return;
    }
    if (c->gameObject_ && c->gameObject_->template_) {
      Debug::LogError("template components cannot be destroyed: " + c->name());
      return;
    }
  }
  if (delay > 0) {
    // The object is not marked yet and goes on as usual until the time comes. The due time is on
    // the scaled clock, so a time scale of 0 holds it back.
    auto e = std::make_unique<Scheduled>();
    e->kind = Scheduled::Kind::DestroyLater;
    e->target = Ref<Object>(object);
    e->due = clock_.time + delay;
    schedule_->File(schedule_->Add(std::move(e)), Scheduled::Queue::Scaled);
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    // A repeated request ends here, so the object is queued only once.
    if (go->destroying_) return;
    go->destroying_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroying_) return;
    c->destroying_ = true;
    if (c->gameObject_) c->gameObject_->ComponentsChanged();
  }
  destroyQueue_.emplace_back(object);
}

void Runtime::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    go->destroying_ = true;
    FinishDestroy(*go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("a Transform cannot be destroyed; destroy its object instead: " + c->name());
      return;
    }
    c->destroying_ = true;
    if (c->gameObject_) c->gameObject_->ComponentsChanged();
    FinishDestroy(*c);
  }
}

void Runtime::ProcessDestroyQueue() {
  while (!destroyQueue_.empty()) {
    // Destroy steps may queue more objects; the outer loop takes those in the same call. If a
    // parent and its child are both in the batch, destroying the parent empties the child's handle
    // and the child is skipped.
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : batch) {
      Object* o = ref.get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        FinishDestroy(*go);
      else if (auto* c = dynamic_cast<Component*>(o))
        FinishDestroy(*c);
    }
  }
}

void Runtime::Unlist(Behaviour& b) {
  for (int k = 0; k < 4; ++k)
    if (b.slots_[k] >= 0) {
      // Slots are nulled, not erased, so a pass under way keeps its index and just skips them;
      // Compact closes the gaps.
      lists_[k].run[b.slots_[k]] = nullptr;
      lists_[k].listed[b.slots_[k]] = nullptr;
      b.slots_[k] = -1;
      listsDirty_ = true;
    }
}

void Runtime::FinishDestroy(GameObject& root) {
  // Collected parent first, as handles, because the steps below may destroy parts of the tree
  // themselves. Each stage covers the whole subtree before the next: all disable steps, then all
  // destroy steps, then the teardown, so an OnDestroy can still reach its parent and children
  // through their handles.
  std::vector<Ref<GameObject>> subtree;
  std::vector<Transform*> stack{root.transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    subtree.emplace_back(t->gameObject());
    t->gameObject()->destroying_ = true;
    for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
  }
  for (auto& ref : subtree)
    if (GameObject* go = ref.get())
      for (size_t i = 0; i < go->components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get()); b && b->activeAndEnabled_)
          DisableBehaviour(*b);
  for (auto& ref : subtree)
    if (GameObject* go = ref.get())
      for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->awoken_ && !dynamic_cast<Transform*>(c)) {
          // The flag also says that OnDestroy is still owed: clearing it first stops a nested
          // destroy from running the step twice, and a component that never awoke gets none.
          c->awoken_ = false;
          c->OnDestroy();
        }
      }
  if (Transform* t = root.transform_) t->Unlink();
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* go = it->get();
    if (!go) continue;
    for (auto& c : go->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        KillRoutinesOf(*b);
        CancelInvoke(*b, {}, true);
        Unlist(*b);
      }
      c->Kill();
    }
    go->Kill();
    auto& list = go->template_ ? templates_ : objects_;
    if (go->index_ < list.size() && list[go->index_].get() == go) {
      // Children go first, so no freed transform is reached through a parent.
      go->transform_->Orphan();
      // Freed at the end of the frame, so that no caller up the stack (an awake loop, an
      // event dispatch) is left holding freed memory after an immediate destroy.
      graveyard_.push_back(std::move(list[go->index_]));
      // The moved-out owner leaves a null slot, which loops over objects_ must skip until Compact
      // removes it.
      listsDirty_ = true;
      detail::SceneChanged();
    }
  }
}

void Runtime::FinishDestroy(Component& c) {
  GameObject* go = c.gameObject_;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (b->activeAndEnabled_) DisableBehaviour(*b);
  }
  if (c.awoken_) {
    c.awoken_ = false;
    c.OnDestroy();
  }
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    KillRoutinesOf(*b);
    CancelInvoke(*b, {}, true);
    Unlist(*b);
  }
  c.Kill();
  if (!go) return;
  auto& comps = go->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == &c) {
      graveyard_.push_back(std::move(*it));
      // Unlike an object's slot, this one closes at once and later components move down by one,
      // which is why Awaken compares the pointer at its index after Awake.
      comps.erase(it);
      go->ComponentsChanged();
      break;
    }
}

void Runtime::KeepAlive(Object* object) {
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject_;
  if (!go || go->template_) return;
  // Only the root carries the flag, so passing a child or a component marks the whole tree it
  // belongs to.
  go->transform_->root()->gameObject()->persistent_ = true;
}

size_t Runtime::objectCount() const {
  size_t n = 0;
  for (auto& go : objects_) n += go != nullptr;
  return n;
}

}  // namespace engine
