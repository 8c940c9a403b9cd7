#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {
Runtime* gCurrent = nullptr;
std::unique_ptr<Runtime> gDefault;

constexpr int kUpdate = 0, kFixed = 1, kLate = 2, kGui = 3;

}  // namespace

struct Runtime::Scheduled {
  enum class Kind { Invoke, Routine, DestroyLater } kind;
  uint64_t seq = 0;
  Ref<Behaviour> owner;
  Ref<Object> target;  // DestroyLater
  std::string name;
  double due = 0;      // scaled time (Invoke, DestroyLater, Seconds) or real time (Realtime)
  int dueFrame = 0;    // NextFrame
  float period = -1;   // repeating invokes
  Routine::Handle handle;
  bool dead = false;
  bool running = false;
};

// ---- life of the runtime ------------------------------------------------------------------

Runtime::Runtime() : previous_(gCurrent) {
  gCurrent = this;
  Application::ClearQuit();
  Time::SetCurrent(&clock_);
}

Runtime::~Runtime() {
  // Routines first, so no frame outlives its behaviour; then the objects, with their disable
  // and destroy steps, while the subsystems they talk to still exist.
  for (auto& s : scheduled_)
    if (s->handle && !s->running) s->handle.destroy(), s->handle = {};
  scheduled_.clear();
  routinesById_.clear();
  for (size_t i = 0; i < objects_.size(); ++i)
    if (GameObject* go = objects_[i].get(); go && !go->transform_->parent()) FinishDestroy(*go);
  ProcessDestroyQueue();
  objects_.clear();
  templates_.clear();
  graveyard_.clear();
  for (auto it = subsystems_.rbegin(); it != subsystems_.rend(); ++it) it->reset();
  subsystems_.clear();
  if (gCurrent == this) {
    gCurrent = previous_;
    Time::SetCurrent(gCurrent ? &gCurrent->clock_ : nullptr);
  }
}

Runtime& Runtime::Current() {
  if (!gCurrent) {
    gDefault = std::make_unique<Runtime>();
  }
  return *gCurrent;
}

bool Runtime::HasCurrent() { return gCurrent != nullptr; }

void Runtime::SetFrameRate(int fps) {
  if (fps <= 0) {
    Debug::LogWarning("frame rate must be positive; kept at " + std::to_string(fps_));
    return;
  }
  fps_ = fps;
}

void Runtime::AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem) {
  subsystemByType_[type] = subsystem.get();
  subsystems_.push_back(std::move(subsystem));
}

// ---- the frame ----------------------------------------------------------------------------

void Runtime::Step() {
  clock_.frameCount++;
  float dt = 1.0f / static_cast<float>(fps_);
  clock_.unscaledDeltaTime = dt;
  clock_.unscaledTime += dt;
  clock_.deltaTime = std::min(dt, clock_.maximumDeltaTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->BeginFrame();
  StartPhase();
  FixedPhase();

  for (size_t i = 0; i < lists_[kUpdate].size(); ++i)
    if (const StepEntry& e = lists_[kUpdate][i]; e.run) e.behaviour->Update();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->AfterFrameStep();

  RunScheduled(false, false);

  for (size_t i = 0; i < lists_[kLate].size(); ++i)
    if (const StepEntry& e = lists_[kLate][i]; e.run) e.behaviour->LateUpdate();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->AfterLateStep();

  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->BeforeGui();
  for (size_t i = 0; i < lists_[kGui].size(); ++i)
    if (const StepEntry& e = lists_[kGui][i]; e.run) e.behaviour->OnGUI();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->AfterGui();

  EndOfFrame();
}

void Runtime::RunFor(double seconds) {
  double end = clock_.unscaledTime + seconds - 1e-9;
  while (clock_.unscaledTime < end && !Application::quitRequested()) Step();
}

void Runtime::SendApplicationQuit() {
  for (auto& go : objects_) {
    if (!go) continue;
    for (size_t i = 0; i < go->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get()); b && b->awoken_) b->OnApplicationQuit();
  }
}

void Runtime::StartPhase() {
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      return (a ? a->serial_ : 0) < (b ? b->serial_ : 0);
    });
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      b->startQueued_ = false;
      if (b->started_ || !b->activeAndEnabled_) continue;
      b->started_ = true;
      RefreshSteps(*b);
      b->Start();
    }
  }
}

void Runtime::FixedPhase() {
  float step = clock_.fixedDeltaTime;
  accumulator_ += clock_.deltaTime;
  while (accumulator_ + 1e-7 >= step) {
    accumulator_ -= step;
    clock_.fixedTime += step;
    clock_.inFixedStep = true;
    for (size_t i = 0; i < lists_[kFixed].size(); ++i)
      if (const StepEntry& e = lists_[kFixed][i]; e.run) e.behaviour->FixedUpdate();
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->FixedStep(step);
    clock_.inFixedStep = false;
    RunScheduled(false, true);
  }
  if (accumulator_ < 0) accumulator_ = 0;
}

void Runtime::EndOfFrame() {
  RunScheduled(true, false);
  ProcessDestroyQueue();
  if (pendingLoad_ >= 0) {
    int index = pendingLoad_;
    pendingLoad_ = -1;
    DoLoad(scenes_[index]);
  }
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->EndFrame();
  Compact();
}

// ---- scheduled calls and routines ---------------------------------------------------------

void Runtime::RunScheduled(bool endOfFrame, bool fixedStep) {
  struct Due {
    double key;
    uint64_t seq;
    Scheduled* entry;
  };
  std::vector<Due> due;
  double now = clock_.time;
  double real = clock_.unscaledTime;
  for (auto& s : scheduled_) {
    Scheduled& e = *s;
    if (e.dead || e.running) continue;
    if (e.kind != Scheduled::Kind::Routine) {
      if (!endOfFrame && !fixedStep && e.due <= now) due.push_back({e.due, e.seq, &e});
      continue;
    }
    const WaitState& w = e.handle.promise().wait;
    bool ready = false;
    double key = now;
    switch (w.kind) {
      case WaitKind::EndOfFrame: ready = endOfFrame; break;
      case WaitKind::FixedStep: ready = fixedStep; break;
      default:
        if (endOfFrame || fixedStep) break;
        switch (w.kind) {
          case WaitKind::Seconds: ready = e.due <= now; key = e.due; break;
          case WaitKind::Realtime: ready = e.due <= real; break;
          case WaitKind::NextFrame: ready = clock_.frameCount >= e.dueFrame; break;
          case WaitKind::Until: ready = !w.predicate || w.predicate(); break;
          case WaitKind::While: ready = !w.predicate || !w.predicate(); break;
          case WaitKind::Routine: ready = !RoutineRunning(w.routineId); break;
          default: ready = true; break;
        }
    }
    if (ready) due.push_back({key, e.seq, &e});
  }
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.key != b.key ? a.key < b.key : a.seq < b.seq;
  });
  for (auto& d : due) {
    Scheduled& e = *d.entry;
    if (e.dead) continue;
    switch (e.kind) {
      case Scheduled::Kind::DestroyLater:
        e.dead = true;
        if (e.target) Destroy(e.target.get(), 0);
        break;
      case Scheduled::Kind::Invoke: {
        Behaviour* owner = e.owner.get();
        if (!owner) {
          e.dead = true;
          break;
        }
        if (e.period >= 0) {
          e.due += e.period;
        } else {
          e.dead = true;
          owner->invokes_--;
        }
        const MethodEntry* m = owner->MessageTable().Find(e.name);
        if (!m) {
          Debug::LogError("Invoke: " + e.name + " is not a method of " + owner->name());
          break;
        }
        MessageCall call = m->Call(*owner, nullptr);
        if (!call.made)
          Debug::LogError("Invoke: " + e.name + " of " + owner->name() + " needs an argument");
        else if (call.routine && e.owner)
          StartRoutine(*e.owner, std::move(*call.routine), e.name);
        break;
      }
      case Scheduled::Kind::Routine:
        if (!e.owner) {
          e.dead = true;
          break;
        }
        Resume(e);
        break;
    }
  }
}

void Runtime::Resume(Scheduled& e) {
  e.running = true;
  e.handle.promise().wait = WaitState{};
  e.handle.resume();
  e.running = false;
  Behaviour* owner = e.owner.get();
  if (e.dead || e.handle.done() || !owner) {
    e.handle.destroy();
    e.handle = {};
    if (!e.dead && owner) owner->routines_--;
    e.dead = true;
    routinesById_.erase(e.seq);
    return;
  }
  WaitState& w = e.handle.promise().wait;
  switch (w.kind) {
    case WaitKind::Seconds: e.due = clock_.time + w.seconds; break;
    case WaitKind::Realtime: e.due = clock_.unscaledTime + w.seconds; break;
    case WaitKind::NextFrame: e.dueFrame = clock_.frameCount + 1; break;
    case WaitKind::None: e.dueFrame = clock_.frameCount + 1; w.kind = WaitKind::NextFrame; break;
    case WaitKind::Routine:
      if (w.child) {
        auto child = Routine::Handle::from_address(w.child);
        w.child = nullptr;
        w.routineId = StartRoutine(*owner, Routine(child), e.name).id();
      }
      break;
    default: break;
  }
}

void Runtime::Invoke(Behaviour& owner, std::string_view method, float delay, float period) {
  auto e = std::make_unique<Scheduled>();
  e->kind = Scheduled::Kind::Invoke;
  e->seq = nextSeq_++;
  e->owner = Ref<Behaviour>(&owner);
  e->name = std::string(method);
  e->due = clock_.time + delay;
  e->period = period;
  owner.invokes_++;
  scheduled_.push_back(std::move(e));
}

void Runtime::CancelInvoke(Behaviour& owner, std::string_view method, bool all) {
  if (owner.invokes_ == 0) return;
  for (auto& e : scheduled_)
    if (!e->dead && e->kind == Scheduled::Kind::Invoke && e->owner.get() == &owner && (all || e->name == method)) {
      e->dead = true;
      owner.invokes_--;
    }
}

bool Runtime::IsInvoking(const Behaviour& owner, std::string_view method, bool any) const {
  if (owner.invokes_ == 0) return false;
  for (auto& e : scheduled_)
    if (!e->dead && e->kind == Scheduled::Kind::Invoke && e->owner.get() == &owner && (any || e->name == method))
      return true;
  return false;
}

Coroutine Runtime::StartRoutine(Behaviour& owner, Routine routine, std::string_view name) {
  if (!routine) return {};
  if (!owner.gameObject() || !owner.gameObject()->activeInHierarchy()) {
    Debug::LogWarning("a routine could not be started because the object " + owner.name() + " is inactive");
    return {};
  }
  auto e = std::make_unique<Scheduled>();
  e->kind = Scheduled::Kind::Routine;
  e->seq = nextSeq_++;
  e->owner = Ref<Behaviour>(&owner);
  e->name = std::string(name);
  e->handle = routine.Release();
  Scheduled* raw = e.get();
  uint64_t id = e->seq;
  owner.routines_++;
  routinesById_[id] = raw;
  scheduled_.push_back(std::move(e));
  Resume(*raw);
  return Coroutine(id);
}

bool Runtime::RoutineRunning(uint64_t id) const { return routinesById_.count(id) != 0; }

void Runtime::StopRoutine(Behaviour& owner, uint64_t id) {
  auto it = routinesById_.find(id);
  if (it == routinesById_.end() || it->second->owner.get() != &owner) return;
  Scheduled& e = *it->second;
  routinesById_.erase(it);
  e.dead = true;
  owner.routines_--;
  if (!e.running && e.handle) {
    e.handle.destroy();
    e.handle = {};
  }
}

void Runtime::StopRoutines(Behaviour& owner, std::string_view name, bool all) {
  if (owner.routines_ == 0) return;
  std::vector<uint64_t> ids;
  for (auto& e : scheduled_)
    if (!e->dead && e->kind == Scheduled::Kind::Routine && e->owner.get() == &owner && (all || e->name == name))
      ids.push_back(e->seq);
  for (uint64_t id : ids) StopRoutine(owner, id);
}

void Runtime::KillRoutinesOf(Behaviour& owner) { StopRoutines(owner, {}, true); }

// ---- objects and components ---------------------------------------------------------------

Runtime::AuthoringScope::AuthoringScope(Runtime& rt) : rt_(rt) { rt_.authoringDepth_++; }

Runtime::AuthoringScope::~AuthoringScope() {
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
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->serial_ = nextSerial_++;
  go->template_ = templateDepth_ > 0;
  auto t = std::make_unique<Transform>();
  t->gameObject_ = go;
  t->serial_ = nextSerial_++;
  t->awoken_ = true;
  go->transform_ = t.get();
  go->components_.push_back(std::move(t));
  if (go->template_) {
    go->index_ = templates_.size();
    templates_.push_back(std::move(owned));
    if (!parent) templateRoots_.push_back(go);
  } else {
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
  go->activeInHierarchy_ = !go->template_ && (!go->transform_->parent_ || go->transform_->parent_->gameObject()->activeInHierarchy_);
  if (authoringDepth_ > 0 && !go->template_) heldObjects_.emplace_back(go);
  return go;
}

void Runtime::OnAttached(Component& c, uint8_t steps) {
  c.serial_ = nextSerial_++;
  GameObject& go = *c.gameObject_;
  if (go.template_) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->steps_ = steps;
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    b->steps_ = steps;
    for (int k = 0; k < 4; ++k)
      if (steps & (1 << k)) {
        b->slots_[k] = static_cast<int>(lists_[k].size());
        lists_[k].push_back({b, false});
      }
  }
  if (authoringDepth_ > 0) {
    heldObjects_.emplace_back(&go);
    return;
  }
  if (go.activeInHierarchy_) Awaken(go);
}

void Runtime::Awaken(GameObject& go) {
  Ref<GameObject> alive(&go);
  for (size_t i = 0; alive && i < go.components_.size(); ++i) {
    Component* c = go.components_[i].get();
    if (c->destroying_) continue;
    if (!c->awoken_) {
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
    if (b.slots_[k] >= 0) lists_[k][b.slots_[k]].run = run;
}

void Runtime::EnableBehaviour(Behaviour& b) {
  b.activeAndEnabled_ = true;
  RefreshSteps(b);
  b.OnEnable();
  if (!b.started_ && !b.startQueued_ && b.activeAndEnabled_) {
    b.startQueued_ = true;
    pendingStart_.emplace_back(&b);
  }
}

void Runtime::DisableBehaviour(Behaviour& b) {
  b.activeAndEnabled_ = false;
  RefreshSteps(b);
  b.OnDisable();
}

void Runtime::OnEnabledChanged(Behaviour& b) {
  GameObject& go = *b.gameObject_;
  if (go.template_ || !b.awoken_) return;
  if (b.enabled_ && go.activeInHierarchy_ && !b.activeAndEnabled_)
    EnableBehaviour(b);
  else if (!b.enabled_ && b.activeAndEnabled_)
    DisableBehaviour(b);
}

void Runtime::OnActiveChanged(GameObject& root) {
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
    for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back({*it, now});
  }
  for (auto& ref : changed) {
    GameObject* go = ref.get();
    if (!go) continue;
    if (go->activeInHierarchy_) {
      if (authoringDepth_ > 0)
        heldObjects_.emplace_back(go);
      else
        Awaken(*go);
    } else {
      for (size_t i = 0; i < go->components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) {
          if (b->activeAndEnabled_ && !go->activeInHierarchy_) DisableBehaviour(*b);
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
    auto e = std::make_unique<Scheduled>();
    e->kind = Scheduled::Kind::DestroyLater;
    e->seq = nextSeq_++;
    e->target = Ref<Object>(object);
    e->due = clock_.time + delay;
    scheduled_.push_back(std::move(e));
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroying_) return;
    go->destroying_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroying_) return;
    c->destroying_ = true;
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
    FinishDestroy(*c);
  }
}

void Runtime::ProcessDestroyQueue() {
  while (!destroyQueue_.empty()) {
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
      lists_[k][b.slots_[k]] = {nullptr, false};
      b.slots_[k] = -1;
      listsDirty_ = true;
    }
}

void Runtime::FinishDestroy(GameObject& root) {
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
      go->transform_->children_.clear();
      go->transform_->parent_ = nullptr;
      // Freed at the end of the frame, so that no caller up the stack (an awake loop, an
      // event dispatch) is left holding freed memory after an immediate destroy.
      graveyard_.push_back(std::move(list[go->index_]));
      listsDirty_ = true;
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
      comps.erase(it);
      break;
    }
}

void Runtime::KeepAlive(Object* object) {
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject_;
  if (!go || go->template_) return;
  go->transform_->root()->gameObject()->persistent_ = true;
}

size_t Runtime::objectCount() const {
  size_t n = 0;
  for (auto& go : objects_) n += go != nullptr;
  return n;
}

GameObject* Runtime::Clone(const GameObject* original, Transform* parent) {
  AuthoringScope scope(*this);
  std::unordered_map<Object*, Object*> map;
  GameObject* root = nullptr;
  {
    RefRemap remap;
    std::function<GameObject*(const GameObject*, Transform*)> copyTree = [&](const GameObject* from, Transform* under) {
      GameObject* go = NewObject(from->name, under);
      go->tag = from->tag;
      go->layer = from->layer;
      go->activeSelf_ = from->activeSelf_;
      go->activeInHierarchy_ = !go->template_ && go->activeSelf_ &&
                               (!under || under->gameObject()->activeInHierarchy_);
      Transform* t = go->transform_;
      t->localPosition_ = from->transform_->localPosition_;
      t->localRotation_ = from->transform_->localRotation_;
      t->localScale_ = from->transform_->localScale_;
      map[const_cast<GameObject*>(from)] = go;
      map[from->transform_] = t;
      for (size_t i = 1; i < from->components_.size(); ++i) {
        const Component* c = from->components_[i].get();
        if (!c->clone_) continue;
        std::unique_ptr<Component> copy = c->clone_(*c);
        if (!copy) {
          Debug::LogError("a component of " + from->name + " cannot be copied; the copy goes without it");
          continue;
        }
        uint8_t steps = 0;
        if (auto* b = dynamic_cast<const Behaviour*>(c)) steps = b->steps_;
        map[const_cast<Component*>(c)] = copy.get();
        go->Attach(std::move(copy), steps);
      }
      for (Transform* child : from->transform_->children_) copyTree(child->gameObject(), t);
      return go;
    };
    root = copyTree(original, parent);
    remap.Apply([&](Object* o) -> Object* {
      auto it = map.find(o);
      return it == map.end() ? nullptr : it->second;
    });
  }
  root->name += "(Clone)";
  return root;
}

bool Runtime::Deliver(GameObject& target, std::string_view method, const std::any& arg) {
  std::vector<Ref<Component>> receivers;
  for (auto& c : target.components_)
    if (!c->destroying_ && c->MessageTable().Find(method)) receivers.emplace_back(c.get());
  for (auto& ref : receivers) {
    Component* c = ref.get();
    if (!c) continue;
    const MethodEntry* m = c->MessageTable().Find(method);
    MessageCall call = m->Call(*c, arg.has_value() ? &arg : nullptr);
    if (!call.made) {
      Debug::LogError("message " + std::string(method) + " to " + target.name +
                      (arg.has_value() ? ": the argument does not fit the method" : ": the method needs an argument"));
    } else if (call.routine) {
      if (auto* b = dynamic_cast<Behaviour*>(c))
        StartRoutine(*b, std::move(*call.routine), method);
    }
  }
  return !receivers.empty();
}

GameObject* Runtime::MainCameraObject() const {
  for (auto& go : objects_)
    if (go && go->activeInHierarchy_ && go->tag == "MainCamera" && (!isCamera_ || isCamera_(*go))) return go.get();
  return nullptr;
}

// ---- templates ----------------------------------------------------------------------------

void Runtime::DefineTemplate(std::string name, std::function<void()> build) {
  templateBuilders_[std::move(name)] = std::move(build);
}

GameObject* Runtime::GetTemplate(std::string_view name) {
  std::string key(name);
  if (auto it = namedTemplates_.find(key); it != namedTemplates_.end()) return it->second;
  auto builder = templateBuilders_.find(key);
  if (builder == templateBuilders_.end()) {
    Debug::LogError("no template named " + key);
    return nullptr;
  }
  GameObject* root = BuildTemplate(builder->second);
  namedTemplates_[key] = root;
  return root;
}

GameObject* Runtime::BuildTemplate(const std::function<void()>& build) {
  size_t before = templateRoots_.size();
  templateDepth_++;
  build();
  templateDepth_--;
  return templateRoots_.size() > before ? templateRoots_[before] : nullptr;
}

// ---- scenes -------------------------------------------------------------------------------

int Runtime::RegisterScene(std::string name, std::function<void()> build) {
  for (auto& s : scenes_)
    if (s.name == name) {
      s.build = std::move(build);
      return s.buildIndex;
    }
  int index = static_cast<int>(scenes_.size());
  scenes_.push_back({std::move(name), index, std::move(build)});
  return index;
}

const SceneInfo* Runtime::FindScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Runtime::RequestLoad(std::string_view name) {
  const SceneInfo* s = FindScene(name);
  if (!s) {
    Debug::LogError("scene " + std::string(name) + " is not in the build list");
    return false;
  }
  pendingLoad_ = s->buildIndex;
  return true;
}

bool Runtime::RequestLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) {
    Debug::LogError("no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  pendingLoad_ = buildIndex;
  return true;
}

bool Runtime::LoadNow(std::string_view name) {
  const SceneInfo* s = FindScene(name);
  if (!s) {
    Debug::LogError("scene " + std::string(name) + " is not in the build list");
    return false;
  }
  DoLoad(*s);
  return true;
}

void Runtime::DoLoad(const SceneInfo& sceneRef) {
  SceneInfo scene = sceneRef;  // the builder may register scenes
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->SceneUnloading();
  std::vector<Ref<GameObject>> roots;
  for (auto& go : objects_)
    if (go && !go->transform_->parent_ && !go->persistent_) roots.emplace_back(go.get());
  for (auto& r : roots)
    if (r) FinishDestroy(*r);
  ProcessDestroyQueue();
  activeScene_ = scene.name;
  activeIndex_ = scene.buildIndex;
  Trace::Emit(TraceEvent("scene").Str("name", scene.name).Int("index", scene.buildIndex));
  {
    AuthoringScope authoring(*this);
    if (scene.build) scene.build();
  }
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->SceneLoaded();
  Compact();
}

void Runtime::Compact() {
  if (listsDirty_) {
    for (int k = 0; k < 4; ++k) {
      auto& list = lists_[k];
      size_t out = 0;
      for (size_t i = 0; i < list.size(); ++i)
        if (list[i].behaviour) {
          list[i].behaviour->slots_[k] = static_cast<int>(out);
          list[out++] = list[i];
        }
      list.resize(out);
    }
    for (auto* list : {&objects_, &templates_}) {
      std::erase_if(*list, [](auto& p) { return !p; });
      for (size_t i = 0; i < list->size(); ++i) (*list)[i]->index_ = i;
    }
    listsDirty_ = false;
  }
  std::erase_if(scheduled_, [](auto& e) { return e->dead && !e->running; });
  // Objects freed here may free more (a component's destructor); take the list first.
  auto dead = std::move(graveyard_);
  graveyard_.clear();
  dead.clear();
}

// ---- scene manager ------------------------------------------------------------------------

void SceneManager::LoadScene(std::string_view name) { Runtime::Current().RequestLoad(name); }
void SceneManager::LoadScene(int buildIndex) { Runtime::Current().RequestLoad(buildIndex); }
void SceneManager::ReloadActiveScene() { Runtime::Current().RequestLoad(Runtime::Current().activeSceneIndex()); }
const std::string& SceneManager::GetActiveSceneName() { return Runtime::Current().activeSceneName(); }
int SceneManager::GetActiveSceneBuildIndex() { return Runtime::Current().activeSceneIndex(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Runtime::Current().scenes().size()); }

}  // namespace engine
