#pragma once
// Shared pieces of the fuzz targets: a log that keeps quiet (a sink swallows what would go to
// stderr for every input) and a scratch folder for the targets that read files.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void QuietLog() {
  static const int sink = engine::Debug::AddSink([](const engine::LogLine&) {});
  (void)sink;
}

// A folder made once for the process and removed when it ends.
inline const std::string& ScratchFolder() {
  static const std::string dir = [] {
    // Memory-backed where there is one: the stores sync every file they write.
    const char* base = std::getenv("TRIO_FUZZ_SCRATCH");
    if (!base || !*base) base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string tmpl = std::string(base) + "/trio-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl.data())) std::abort();
    static std::string made = tmpl;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    return tmpl;
  }();
  return dir;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
