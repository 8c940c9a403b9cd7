// The input script: any text parses or is refused with one "FILE:LINE: what" line, and a parsed
// script can be applied.
#include <cstdint>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  engine::InputScript script;
  std::string error;
  if (!engine::InputScript::Parse(fuzz::Text(data, size), "fuzz.input", script, error)) {
    if (error.rfind("fuzz.input:", 0) != 0 || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  for (double now : {0.0, 1.0, 1e9}) script.ApplyDue(now);
  return 0;
}
