#pragma once
// A component's link to the record the physics keeps for it. Copying a component (as
// instantiation does) must not copy the link: the copy registers a record of its own.
namespace engine::detail {

template <class T>
class Slot {
 public:
  Slot() = default;
  Slot(const Slot&) {}
  Slot& operator=(const Slot&) { return *this; }

  T* get() const { return p_; }
  void set(T* p) { p_ = p; }
  explicit operator bool() const { return p_ != nullptr; }
  T* operator->() const { return p_; }

 private:
  T* p_ = nullptr;
};

}  // namespace engine::detail
