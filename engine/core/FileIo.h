#pragma once
// Plain file reads and atomic writes shared by the engine's own stores (Files, the
// preferences). No root checks here: callers decide which paths they may touch.
#include <string>
#include <string_view>

namespace engine::detail {

// Whole file as bytes. False when it cannot be opened or read; *missing tells the two apart.
bool ReadWholeFile(const std::string& path, std::string& out, std::string* error = nullptr,
                   bool* missing = nullptr);

// Writes a temporary file next to path, flushes it to disk, then renames it over path, so
// readers see the old content or the new, never a part. The folder must exist.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);

}  // namespace engine::detail
