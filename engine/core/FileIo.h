#pragma once
// Plain file reads and atomic writes shared by the engine's own stores (Files, the
// preferences). No root checks here: callers decide which paths they may touch.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::detail {

// What a read takes at most unless the caller says otherwise.
inline constexpr size_t kReadLimit = size_t{256} << 20;
// The preference store and the program's script files are small texts.
inline constexpr size_t kTextStoreLimit = size_t{16} << 20;

// Whole file as bytes. Only a regular file is read (a device, a pipe or a folder is refused
// without blocking), and none larger than maxBytes. False when it cannot be opened or read;
// *missing tells a missing file apart.
bool ReadWholeFile(const std::string& path, std::string& out, std::string* error = nullptr,
                   bool* missing = nullptr, size_t maxBytes = kReadLimit);

// Writes a temporary file next to path, flushes it to disk, renames it over path and flushes
// the folder, so readers see the old content or the new, never a part, and a power loss keeps
// the new one. The folder must exist. Stale temporaries of the same path are swept first.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);

// Removes the temporary files that writers of path killed between write and rename left
// behind. Those of live writers stay. Returns how many were removed.
int SweepStaleTemporaries(const std::string& path);

}  // namespace engine::detail
