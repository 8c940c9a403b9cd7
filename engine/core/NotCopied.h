#pragma once
// A member that a copy of its owner does not take: the copy starts with a default value. For
// what an object keeps about the objects around it (pointers into its own tree, answers kept
// for a state of the scene), which a copy placed elsewhere must work out afresh.
namespace engine {

template <class T>
struct NotCopied {
  T value{};
  NotCopied() = default;
  NotCopied(const NotCopied&) {}
  NotCopied& operator=(const NotCopied&) {
    value = T{};
    return *this;
  }
};

}  // namespace engine
