#pragma once
// The runtime's schedule: every delayed call, routine and delayed destroy that waits, filed by
// what it waits for, so that a pass touches only what is due. Timed waits sit in two heaps by due
// time (scaled and real); waits for the next frame, the end of the frame and the next fixed step
// sit in lists taken whole by their pass; conditions sit in a list read at every frame's pass.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/detail/Scheduled.h"

namespace engine::detail {

class Schedule {
 public:
  enum class Pass { Frame, FixedStep, EndOfFrame };
  // A due entry and the time it counts as due at (its due time, or the pass's time for waits
  // that are not timed); a pass runs its entries by key, then by creation.
  struct Due {
    double key;
    uint64_t seq;
    Scheduled* entry;
  };

  Schedule() = default;
  Schedule(const Schedule&) = delete;
  Schedule& operator=(const Schedule&) = delete;
  ~Schedule();

  // Takes ownership; the entry gets the next creation number and joins its owner's entries.
  Scheduled& Add(std::unique_ptr<Scheduled> entry);
  // Files an entry that is not filed in the queue; Polled entries are read in creation order.
  void File(Scheduled& e, Scheduled::Queue queue);
  void Unfile(Scheduled& e);
  // Marks the entry dead and takes it out of its queue and its owner's list; it is freed by a
  // later Sweep once it no longer runs.
  void Retire(Scheduled& e);
  // Frees retired entries when they have come to be many. Only between passes.
  void Sweep();

  // Moves what is due in the pass from the queues into `out` (unsorted): timed waits due by
  // `scaledBy` and `realBy`; the others count as due at `now`. Conditions are read here, before
  // anything of the pass runs.
  void TakeDue(Pass pass, double now, double scaledBy, double realBy, int64_t frame, std::vector<Due>& out);

  // Routines by id; a routine is known from its start until it ends or is stopped.
  void AddRoutine(Scheduled& e) { routines_[e.seq] = &e; }
  void ForgetRoutine(uint64_t id) { routines_.erase(id); }
  Scheduled* FindRoutine(uint64_t id) const {
    auto it = routines_.find(id);
    return it == routines_.end() ? nullptr : it->second;
  }

  // The live entries of a behaviour, in creation order.
  std::vector<Scheduled*> EntriesOf(const Behaviour& owner) const;
  template <class F>
  bool AnyOf(const Behaviour& owner, F&& f) const {
    for (Scheduled* e = owner.firstScheduled_; e; e = e->nextOfOwner)
      if (f(*e)) return true;
    return false;
  }

  // A buffer for a pass's due entries, handed out empty and given back after the pass, so that
  // passes allocate nothing once it has grown.
  std::vector<Due> TakeBuffer() {
    std::vector<Due> b = std::move(spare_);
    b.clear();
    return b;
  }
  void GiveBack(std::vector<Due>&& b) { spare_ = std::move(b); }

  // Every entry, for the runtime's end.
  const std::vector<std::unique_ptr<Scheduled>>& entries() const { return entries_; }
  void Clear();

 private:
  struct Node {
    double due;
    uint64_t seq;
    Scheduled* entry;
  };
  class Heap {
   public:
    explicit Heap(Scheduled::Queue tag) : tag_(tag) {}
    void Push(Scheduled& e);
    void Remove(Scheduled& e);
    bool DueBy(double t) const { return !nodes_.empty() && nodes_[0].due <= t; }
    Scheduled& Pop();
    void Clear() { nodes_.clear(); }

   private:
    static bool Before(const Node& a, const Node& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; }
    void Set(size_t i, const Node& n) {
      nodes_[i] = n;
      n.entry->place = i;
    }
    void Up(size_t i);
    void Down(size_t i);
    Scheduled::Queue tag_;
    std::vector<Node> nodes_;
  };

  std::vector<Scheduled*>* ListOf(Scheduled::Queue queue);
  void Unlink(Scheduled& e);

  uint64_t nextSeq_ = 1;
  std::vector<std::unique_ptr<Scheduled>> entries_;  // in creation order
  size_t retired_ = 0;
  Heap scaled_{Scheduled::Queue::Scaled};
  Heap real_{Scheduled::Queue::Real};
  std::vector<Scheduled*> nextFrame_, endOfFrame_, fixedStep_, polled_;
  bool polledInOrder_ = true;
  std::vector<Scheduled*> polling_;
  std::vector<Due> spare_;
  std::unordered_map<uint64_t, Scheduled*> routines_;
};

}  // namespace engine::detail
