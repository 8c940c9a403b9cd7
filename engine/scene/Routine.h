#pragma once
// Timed routines: C++20 coroutines owned by a behaviour and resumed by the frame loop.
//
//   engine::Routine Fade() {
//     co_await engine::WaitForSeconds(1.5f);
//     co_await engine::NextFrame{};
//   }
//   StartCoroutine(Fade());
//
// A routine runs at once up to its first wait. It is stopped (its frame destroyed) when its
// behaviour is destroyed, its object is deactivated, or StopCoroutine is called.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Until, While, Routine };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double seconds = 0;              // Seconds, Realtime: length of the wait
  std::function<bool()> predicate;  // Until, While
  uint64_t routineId = 0;          // Routine: the routine waited for
  void* child = nullptr;           // Routine awaited directly: its frame, started by the scheduler
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = other.handle_;
      other.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  // Hands the coroutine frame over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine directly runs it as a child of the caller's routine and resumes the
  // caller when it ends.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle caller);
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// A running routine as returned by StartCoroutine; awaiting it waits until it ends. Empty when
// the routine could not be started.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle caller) const noexcept {
    caller.promise().wait = WaitState{WaitKind::Routine, 0, {}, id_, nullptr};
  }
  void await_resume() const noexcept {}

 private:
  uint64_t id_ = 0;
};

namespace detail {
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after `seconds` of scaled game time (a wait of 0 resumes in the same frame's
// routine pass when begun before it).
struct WaitForSeconds : detail::WaitBase {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitState{WaitKind::Seconds, seconds, {}, 0, nullptr};
  }
};

// Resumes after `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime : detail::WaitBase {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitState{WaitKind::Realtime, seconds, {}, 0, nullptr};
  }
};

// Resumes in the routine pass of the next frame.
struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitState{WaitKind::NextFrame, 0, {}, 0, nullptr};
  }
};

// Resumes at the end of this frame, after the GUI pass.
struct WaitForEndOfFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitState{WaitKind::EndOfFrame, 0, {}, 0, nullptr};
  }
};

// Resumes after the next fixed step (and its physics).
struct WaitForFixedUpdate : detail::WaitBase {
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitState{WaitKind::FixedStep, 0, {}, 0, nullptr};
  }
};

// Resumes in the first routine pass where the condition holds (tested once per frame).
struct WaitUntil : detail::WaitBase {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitState{WaitKind::Until, 0, condition, 0, nullptr};
  }
};

// Resumes in the first routine pass where the condition no longer holds.
struct WaitWhile : detail::WaitBase {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitState{WaitKind::While, 0, condition, 0, nullptr};
  }
};

}  // namespace engine
