// The host script: any text parses or is refused with one "FILE:LINE: what" line.
#include <cstdint>
#include <string>

#include "engine/host/SimulatedHost.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  engine::SimulatedHost host;
  std::string error;
  if (!engine::SimulatedHost::ParseScript(fuzz::Text(data, size), "fuzz.host", host, error)) {
    if (error.rfind("fuzz.host:", 0) != 0 || error.find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
