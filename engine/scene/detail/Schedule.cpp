/*
 * Files waiting entries by what they wait for and hands each pass the ones that are due. Add
 * numbers an entry and links it to its owner, File puts it in one heap or list, TakeDue takes it
 * out again, and Retire leaves it for a later Sweep to free. An entry's queue and place must match
 * its real position, since removal uses them instead of a search.
 */
#include "engine/scene/detail/Schedule.h"

#include <algorithm>

namespace engine::detail {

Schedule::~Schedule() = default;

// Entries are held by unique_ptr, so the returned reference and the links between entries stay
// valid while entries_ grows. An entry without an owner joins no list.
Scheduled& Schedule::Add(std::unique_ptr<Scheduled> entry) {
  Scheduled& e = *entry;
  e.seq = nextSeq_++;
  if (Behaviour* owner = e.owner.get()) {
    e.listedWith = owner;
    e.prevOfOwner = owner->lastScheduled_;
    if (owner->lastScheduled_)
      owner->lastScheduled_->nextOfOwner = &e;
    else
      owner->firstScheduled_ = &e;
    owner->lastScheduled_ = &e;
  }
  entries_.push_back(std::move(entry));
  return e;
}

std::vector<Scheduled*>* Schedule::ListOf(Scheduled::Queue queue) {
  switch (queue) {
    case Scheduled::Queue::NextFrame: return &nextFrame_;
    case Scheduled::Queue::EndOfFrame: return &endOfFrame_;
    case Scheduled::Queue::FixedStep: return &fixedStep_;
    case Scheduled::Queue::Polled: return &polled_;
    default: return nullptr;
  }
}

void Schedule::File(Scheduled& e, Scheduled::Queue queue) {
  if (e.queue != Scheduled::Queue::None) Unfile(e);
  switch (queue) {
    case Scheduled::Queue::None: return;
    case Scheduled::Queue::Scaled: scaled_.Push(e); return;
    case Scheduled::Queue::Real: real_.Push(e); return;
    default: break;
  }
  std::vector<Scheduled*>& list = *ListOf(queue);
  // Appending an older entry breaks creation order: with seq 9 at the back, filing seq 4 clears
  // the flag and TakeDue sorts before reading.
  if (queue == Scheduled::Queue::Polled && !list.empty() && list.back()->seq > e.seq) polledInOrder_ = false;
  e.queue = queue;
  e.place = list.size();
  list.push_back(&e);
}

void Schedule::Unfile(Scheduled& e) {
  switch (e.queue) {
    case Scheduled::Queue::None: return;
    case Scheduled::Queue::Scaled: scaled_.Remove(e); break;
    case Scheduled::Queue::Real: real_.Remove(e); break;
    default: {
      std::vector<Scheduled*>& list = *ListOf(e.queue);
      // The last entry fills the gap, so removal takes constant time but reorders the list:
      // removing a from [a, b, c] leaves [c, b] with c at place 0.
      Scheduled* last = list.back();
      if (last != &e) {
        list[e.place] = last;
        last->place = e.place;
        if (e.queue == Scheduled::Queue::Polled) polledInOrder_ = false;
      }
      list.pop_back();
      break;
    }
  }
  e.queue = Scheduled::Queue::None;
}

void Schedule::Unlink(Scheduled& e) {
  Behaviour* owner = e.listedWith;
  if (!owner) return;
  if (e.prevOfOwner)
    e.prevOfOwner->nextOfOwner = e.nextOfOwner;
  else
    owner->firstScheduled_ = e.nextOfOwner;
  if (e.nextOfOwner)
    e.nextOfOwner->prevOfOwner = e.prevOfOwner;
  else
    owner->lastScheduled_ = e.prevOfOwner;
  e.listedWith = nullptr;
  e.prevOfOwner = e.nextOfOwner = nullptr;
}

void Schedule::Retire(Scheduled& e) {
  e.dead = true;
  // A repeated call stops here, so retired_ counts an entry once.
  if (e.retired) return;
  e.retired = true;
  Unfile(e);
  Unlink(e);
  ++retired_;
}

void Schedule::Sweep() {
  // Runs only when at least 64 entries are retired and they make up at least half of all: 70 of
  // 120 are swept, 70 of 200 are not.
  if (retired_ < 64 || retired_ * 2 < entries_.size()) return;
  size_t left = 0;
  std::erase_if(entries_, [&](const std::unique_ptr<Scheduled>& e) {
    if (!e->retired) return false;
    // A coroutine frame must not be destroyed while it executes, so a running entry stays and is
    // counted for a later sweep.
    if (e->running) {
      ++left;
      return false;
    }
    if (e->handle) e->handle.destroy();
    return true;
  });
  retired_ = left;
}

std::vector<Scheduled*> Schedule::EntriesOf(const Behaviour& owner) const {
  std::vector<Scheduled*> out;
  for (Scheduled* e = owner.firstScheduled_; e; e = e->nextOfOwner) out.push_back(e);
  return out;
}

void Schedule::Clear() {
  // Owners point at their first and last entries, so the links are undone before the entries are
  // freed.
  for (auto& e : entries_) Unlink(*e);
  entries_.clear();
  scaled_.Clear();
  real_.Clear();
  nextFrame_.clear();
  endOfFrame_.clear();
  fixedStep_.clear();
  polled_.clear();
  routines_.clear();
  retired_ = 0;
}

void Schedule::TakeDue(Pass pass, double now, double scaledBy, double realBy, int64_t frame, std::vector<Due>& out) {
  auto takeAll = [&](std::vector<Scheduled*>& list) {
    for (Scheduled* e : list) {
      e->queue = Scheduled::Queue::None;
      out.push_back({now, e->seq, e});
    }
    list.clear();
  };
  if (pass == Pass::EndOfFrame) return takeAll(endOfFrame_);
  if (pass == Pass::FixedStep) return takeAll(fixedStep_);

  while (scaled_.DueBy(scaledBy)) {
    Scheduled& e = scaled_.Pop();
    // Scaled waits are keyed by their own due time, so they run in that order within the pass;
    // real waits run on another clock and take the pass's time instead.
    out.push_back({e.due, e.seq, &e});
  }
  while (real_.DueBy(realBy)) {
    Scheduled& e = real_.Pop();
    out.push_back({now, e.seq, &e});
  }
  size_t kept = 0;
  for (Scheduled* e : nextFrame_) {
    if (e->dueFrame <= frame) {
      e->queue = Scheduled::Queue::None;
      out.push_back({now, e->seq, e});
    } else {
      // Entries that still wait close up toward the front, and place follows the new index so that
      // Unfile finds them.
      e->place = kept;
      nextFrame_[kept++] = e;
    }
  }
  nextFrame_.resize(kept);

  if (polled_.empty()) return;
  if (!polledInOrder_) {
    std::sort(polled_.begin(), polled_.end(), [](const Scheduled* a, const Scheduled* b) { return a->seq < b->seq; });
    polledInOrder_ = true;
  }
  // A condition may start or stop routines: the list is taken out while it is read.
  std::vector<Scheduled*> polling = std::move(polling_);
  polling.swap(polled_);
  // With queue reset, retiring one of these entries from inside a predicate skips Unfile, which
  // would otherwise look up its old place in the emptied polled_.
  for (Scheduled* e : polling) e->queue = Scheduled::Queue::None;
  for (Scheduled* e : polling) {
    if (e->dead) continue;
    const WaitState& w = e->handle.promise().wait;
    bool ready = true;
    switch (w.kind) {
      // An empty predicate counts as met, here and for While.
      case WaitKind::Until: ready = !w.predicate || w.predicate(); break;
      case WaitKind::While: ready = !w.predicate || !w.predicate(); break;
      // The awaited routine has ended or been stopped once its id is no longer known.
      case WaitKind::Routine: ready = !FindRoutine(w.routineId); break;
      default: break;
    }
    if (ready)
      out.push_back({now, e->seq, e});
    else
      File(*e, Scheduled::Queue::Polled);
  }
  // Handing the emptied vector back keeps its capacity for the next frame.
  polling.clear();
  polling_ = std::move(polling);
}

// ---- the heaps ----------------------------------------------------------------------------

void Schedule::Heap::Push(Scheduled& e) {
  e.queue = tag_;
  nodes_.push_back({e.due, e.seq, &e});
  e.place = nodes_.size() - 1;
  Up(e.place);
}

Scheduled& Schedule::Heap::Pop() {
  Scheduled& top = *nodes_[0].entry;
  Node last = nodes_.back();
  nodes_.pop_back();
  if (!nodes_.empty()) {
    Set(0, last);
    Down(0);
  }
  top.queue = Scheduled::Queue::None;
  return top;
}

void Schedule::Heap::Remove(Scheduled& e) {
  size_t i = e.place;
  Node last = nodes_.back();
  nodes_.pop_back();
  // If e was the last node, popping it was enough. Otherwise the moved node may belong higher or
  // lower than the gap, so both directions are tried, the second from wherever Up left it.
  if (i < nodes_.size()) {
    Set(i, last);
    Up(i);
    Down(last.entry->place);
  }
  e.queue = Scheduled::Queue::None;
}

void Schedule::Heap::Up(size_t i) {
  Node n = nodes_[i];
  while (i > 0) {
    size_t parent = (i - 1) / 2;
    // Equal due times fall back to seq, so the older entry stays nearer the top.
    if (!Before(n, nodes_[parent])) break;
    Set(i, nodes_[parent]);
    i = parent;
  }
  Set(i, n);
}

void Schedule::Heap::Down(size_t i) {
  Node n = nodes_[i];
  size_t size = nodes_.size();
  for (;;) {
    size_t child = 2 * i + 1;
    if (child >= size) break;
    if (child + 1 < size && Before(nodes_[child + 1], nodes_[child])) ++child;
    if (!Before(nodes_[child], n)) break;
    Set(i, nodes_[child]);
    i = child;
  }
  Set(i, n);
}

}  // namespace engine::detail
