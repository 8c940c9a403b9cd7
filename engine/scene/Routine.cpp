/*
 * Logs exceptions that escape a routine and fills in the wait when one routine awaits another.
 */
#include "engine/scene/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("routine stopped by an exception");
  }
}

void Routine::await_suspend(Handle caller) {
  // Release() empties this Routine, so its destructor leaves the frame alone; from here the
  // address in `child` carries it.
  caller.promise().wait = WaitState{WaitKind::Routine, 0, {}, 0, Release().address()};
}

bool Coroutine::await_ready() const noexcept {
  return id_ == 0 || !Runtime::Current().RoutineRunning(id_);
}

}  // namespace engine
