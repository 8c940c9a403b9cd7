#pragma once
#include <string>

#include "engine/core/Trace.h"

namespace content {

// A probe's memory of what it last traced: an event goes out only when its fields differ from
// the last one sent, so a probe may build its line every frame.
class ChangeTrace {
 public:
  void Emit(const engine::TraceEvent& event) {
    if (event.Members() == last_) return;
    last_ = event.Members();
    engine::Trace::Emit(event);
  }

 private:
  std::string last_;
};

}  // namespace content
