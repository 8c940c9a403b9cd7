/*
 * Runs delayed destroys, timed method calls and coroutines from one schedule, and delivers
 * messages to an object's components. RunScheduled collects what is due for a pass, sorts it and
 * acts on it; coroutines go through Resume, which runs them to their next wait, and FileWait,
 * which puts them in the queue for that wait. Entries are marked dead when retired, so code called
 * in the middle of a pass can cancel others still in the list. The invokes_ and routines_ counters
 * on a Behaviour follow its live entries and let cancelling and queries return early.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/detail/Schedule.h"

namespace engine {

// ---- scheduled calls and routines ---------------------------------------------------------

// pass: 0 the frame's routine pass, 1 after a fixed step, 2 the end of the frame.
void Runtime::RunScheduled(int pass) {
  using Due = detail::Schedule::Due;
  std::vector<Due> due = schedule_->TakeBuffer();
  // The clocks read exact frame times while delays are floats, 1.2f a little over 1.2: a due
  // time within float rounding of the frame's time is reached.
  constexpr double kRounding = 1e-5;
  schedule_->TakeDue(static_cast<detail::Schedule::Pass>(pass), clock_.time, clock_.time + kRounding,
                     clock_.unscaledTime + kRounding, clock_.frameCount, due);
  if (due.empty()) {
    schedule_->GiveBack(std::move(due));
    return;
  }
  // Equal keys fall back to seq. std::sort is not stable, so without the second test entries due
  // at the same moment could run in varying order.
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.key != b.key ? a.key < b.key : a.seq < b.seq;
  });
  ++passDepth_;
  for (const Due& d : due) {
    Scheduled& e = *d.entry;
    // An entry earlier in this pass may have cancelled this one.
    if (e.dead) continue;
    switch (e.kind) {
      case Scheduled::Kind::DestroyLater:
        schedule_->Retire(e);
        if (e.target) Destroy(e.target.get(), 0);
        break;
      case Scheduled::Kind::Invoke: {
        Behaviour* owner = e.owner.get();
        if (!owner) {
          schedule_->Retire(e);
          break;
        }
        // A negative period means a single call. A repeating entry is filed again before the
        // method runs, so the method can cancel its own repetition. The next time counts from the
        // old due time, not from the frame: due 2.0 with period 0.5, run at 2.03, gives 2.5, so
        // lateness does not add up.
        if (e.period >= 0) {
          e.due += e.period;
          schedule_->File(e, Scheduled::Queue::Scaled);
        } else {
          // Retired and counted down before the call, so the method no longer sees itself as
          // pending through IsInvoking.
          schedule_->Retire(e);
          owner->invokes_--;
        }
        // The name is looked up at call time, so a wrong one shows up when the call is due, not
        // when Invoke is made.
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
          schedule_->Retire(e);
          break;
        }
        Resume(e);
        break;
    }
  }
  --passDepth_;
  schedule_->GiveBack(std::move(due));
}

void Runtime::Resume(Scheduled& e) {
  // While running is set, StopRoutine leaves the coroutine frame alone: a frame may not be
  // destroyed while its own code is executing. The cleanup below does it once control is back.
  e.running = true;
  // Clears the previous wait, so what is read after the resume was left by this run.
  e.handle.promise().wait = WaitState{};
  e.handle.resume();
  e.running = false;
  // Read after the resume, since the routine may have destroyed its owner.
  Behaviour* owner = e.owner.get();
  if (e.dead || e.handle.done() || !owner) {
    e.handle.destroy();
    e.handle = {};
    // If the entry is dead, StopRoutine has already lowered the count.
    if (!e.dead && owner) owner->routines_--;
    schedule_->ForgetRoutine(e.seq);
    schedule_->Retire(e);
    return;
  }
  WaitState& w = e.handle.promise().wait;
  switch (w.kind) {
    // Waits are measured from now: 1.5 seconds asked for at time 10 gives 11.5. Realtime does the
    // same on the unscaled clock.
    case WaitKind::Seconds: e.due = clock_.time + w.seconds; break;
    case WaitKind::Realtime: e.due = clock_.unscaledTime + w.seconds; break;
    case WaitKind::NextFrame: e.dueFrame = clock_.frameCount + 1; break;
    // A bare yield waits one frame. The kind is rewritten because FileWait reads it and would
    // otherwise choose the polled queue.
    case WaitKind::None: e.dueFrame = clock_.frameCount + 1; w.kind = WaitKind::NextFrame; break;
    case WaitKind::Routine:
      if (w.child) {
        auto child = Routine::Handle::from_address(w.child);
        // The handle now belongs to the child's own entry, so the parent must not keep it.
        w.child = nullptr;
        uint64_t id = StartRoutine(*owner, Routine(child), e.name).id();
        // StartRoutine runs the child to its first wait at once. The caller is no longer marked
        // running, so if the child stops it, StopRoutine destroys its frame and w dangles; nothing
        // in the promise may be touched after that.
        if (e.dead) return;  // the child stopped its caller
        e.handle.promise().wait.routineId = id;
      }
      break;
    default: break;
  }
  if (!e.dead) FileWait(e);
}

void Runtime::FileWait(Scheduled& e) {
  using Q = Scheduled::Queue;
  // Waiting for another routine has no due time, so it goes to the polled queue, as does any kind
  // not listed below.
  Q queue = Q::Polled;
  switch (e.handle.promise().wait.kind) {
    case WaitKind::Seconds: queue = Q::Scaled; break;
    case WaitKind::Realtime: queue = Q::Real; break;
    case WaitKind::NextFrame: queue = Q::NextFrame; break;
    case WaitKind::EndOfFrame: queue = Q::EndOfFrame; break;
    case WaitKind::FixedStep: queue = Q::FixedStep; break;
    default: break;
  }
  schedule_->File(e, queue);
}

void Runtime::Invoke(Behaviour& owner, std::string_view method, float delay, float period) {
  auto made = std::make_unique<Scheduled>();
  made->kind = Scheduled::Kind::Invoke;
  made->owner = Ref<Behaviour>(&owner);
  made->name = std::string(method);
  // Times are on the scaled clock: a delay of 2 at time 5 is due at 7.
  made->due = clock_.time + delay;
  made->period = period;
  owner.invokes_++;
  schedule_->File(schedule_->Add(std::move(made)), Scheduled::Queue::Scaled);
}

void Runtime::CancelInvoke(Behaviour& owner, std::string_view method, bool all) {
  if (owner.invokes_ == 0) return;
  for (Scheduled* e : schedule_->EntriesOf(owner))
    if (!e->dead && e->kind == Scheduled::Kind::Invoke && (all || e->name == method)) {
      schedule_->Retire(*e);
      owner.invokes_--;
    }
}

bool Runtime::IsInvoking(const Behaviour& owner, std::string_view method, bool any) const {
  if (owner.invokes_ == 0) return false;
  return schedule_->AnyOf(owner, [&](const Scheduled& e) {
    return !e.dead && e.kind == Scheduled::Kind::Invoke && (any || e.name == method);
  });
}

Coroutine Runtime::StartRoutine(Behaviour& owner, Routine routine, std::string_view name) {
  if (!routine) return {};
  if (!owner.gameObject() || !owner.gameObject()->activeInHierarchy()) {
    Debug::LogWarning("a routine could not be started because the object " + owner.name() + " is inactive");
    return {};
  }
  auto made = std::make_unique<Scheduled>();
  made->kind = Scheduled::Kind::Routine;
  made->owner = Ref<Behaviour>(&owner);
  made->name = std::string(name);
  // From here the entry owns the coroutine frame, and Resume or StopRoutine destroys it.
  made->handle = routine.Release();
  Scheduled& e = schedule_->Add(std::move(made));
  // The id is copied first because the routine may finish, and its entry be retired, inside
  // Resume. The caller then gets an id for which RoutineRunning is already false.
  uint64_t id = e.seq;
  owner.routines_++;
  // Registered before the first run, so the routine can be found by id while it runs.
  schedule_->AddRoutine(e);
  Resume(e);
  return Coroutine(id);
}

bool Runtime::RoutineRunning(uint64_t id) const { return schedule_->FindRoutine(id) != nullptr; }

void Runtime::StopRoutine(Behaviour& owner, uint64_t id) {
  Scheduled* found = schedule_->FindRoutine(id);
  // An id that has ended, or that belongs to another behaviour, is ignored.
  if (!found || found->owner.get() != &owner) return;
  Scheduled& e = *found;
  schedule_->ForgetRoutine(id);
  schedule_->Retire(e);
  owner.routines_--;
  // A routine that stops itself is still running here; Resume frees its frame when it next
  // suspends or ends.
  if (!e.running && e.handle) {
    e.handle.destroy();
    e.handle = {};
  }
}

void Runtime::StopRoutines(Behaviour& owner, std::string_view name, bool all) {
  if (owner.routines_ == 0) return;
  // Ids are gathered first because stopping a routine changes the schedule and runs destructors in
  // its frame. StopRoutine looks each id up again, so one that has gone meanwhile does no harm.
  std::vector<uint64_t> ids;
  for (Scheduled* e : schedule_->EntriesOf(owner))
    if (!e->dead && e->kind == Scheduled::Kind::Routine && (all || e->name == name)) ids.push_back(e->seq);
  for (uint64_t id : ids) StopRoutine(owner, id);
}

void Runtime::KillRoutinesOf(Behaviour& owner) { StopRoutines(owner, {}, true); }

// Returns true when at least one component has the method, even if the argument did not fit and
// the call was not made.
bool Runtime::Deliver(GameObject& target, std::string_view method, const std::any& arg) {
  // The receivers are fixed before the first call. Components stay in memory until the end of
  // the frame, so one that an earlier call destroyed is recognised by its handle and skipped.
  struct Receiver {
    Component* component;
    const MethodEntry* entry;
  };
  constexpr size_t kInline = 8;
  Receiver first[kInline];
  std::vector<Receiver> all;
  size_t count = 0;
  uint32_t id = MessageNameId(method);
  for (auto& c : target.components_) {
    if (c->destroying_) continue;
    const MethodEntry* m = c->MessageTable().Find(id);
    if (!m) continue;
    if (count < kInline) {
      first[count] = {c.get(), m};
    } else {
      // Up to 8 receivers stay on the stack. The ninth copies those 8 into the vector and is added
      // after them, so the list in use is complete and in component order either way.
      if (all.empty()) all.assign(first, first + kInline);
      all.push_back({c.get(), m});
    }
    ++count;
  }
  if (count == 0) return false;
  const Receiver* receivers = count <= kInline ? first : all.data();
  ++passDepth_;
  for (size_t i = 0; i < count; ++i) {
    Component* c = receivers[i].component;
    if (!c->Token()->object) continue;
    MessageCall call = receivers[i].entry->Call(*c, arg.has_value() ? &arg : nullptr);
    if (!call.made) {
      Debug::LogError("message " + std::string(method) + " to " + target.name +
                      (arg.has_value() ? ": the argument does not fit the method" : ": the method needs an argument"));
    } else if (call.routine) {
      // Routines are owned by behaviours, so one returned by another kind of component is not
      // started.
      if (auto* b = dynamic_cast<Behaviour*>(c)) StartRoutine(*b, std::move(*call.routine), method);
    }
  }
  --passDepth_;
  return true;
}

}  // namespace engine
