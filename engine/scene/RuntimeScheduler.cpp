#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/detail/Scheduled.h"

namespace engine {

// ---- scheduled calls and routines ---------------------------------------------------------

void Runtime::RunScheduled(bool endOfFrame, bool fixedStep) {
  struct Due {
    double key;
    uint64_t seq;
    Scheduled* entry;
  };
  std::vector<Due> due;
  // The clocks read exact frame times while delays are floats, 1.2f a little over 1.2: a due
  // time within float rounding of the frame's time is reached.
  constexpr double kRounding = 1e-5;
  double now = clock_.time + kRounding;
  double real = clock_.unscaledTime + kRounding;
  for (auto& s : scheduled_) {
    Scheduled& e = *s;
    if (e.dead || e.running) continue;
    if (e.kind != Scheduled::Kind::Routine) {
      if (!endOfFrame && !fixedStep && e.due <= now) due.push_back({e.due, e.seq, &e});
      continue;
    }
    const WaitState& w = e.handle.promise().wait;
    bool ready = false;
    double key = clock_.time;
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

}  // namespace engine
