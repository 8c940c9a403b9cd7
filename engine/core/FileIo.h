#pragma once
// Plain file reads and atomic writes shared by the engine's own stores (Files, the
// preferences). No root checks here: callers decide which paths they may touch.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

// What a read of the program's own asset files takes at most.
inline constexpr size_t kReadLimit = size_t{256} << 20;
// The program's script files are small texts.
inline constexpr size_t kTextStoreLimit = size_t{16} << 20;

// Whole file, read straight into the buffer it is returned in. Only a regular file is read (a
// device, a pipe or a folder is refused without blocking), and none larger than maxBytes: the
// size is checked before a byte is read, and again as it is read in case the file grows. False
// (out untouched) when it cannot be opened or read; *missing tells a missing file apart.
bool ReadWholeFile(const std::string& path, std::string& out, std::string* error = nullptr,
                   bool* missing = nullptr, size_t maxBytes = kReadLimit);
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string* error = nullptr,
                   bool* missing = nullptr, size_t maxBytes = kReadLimit);

// Renames path (the entry itself: a symlink is moved, not what it points at) to path +
// ".corrupt", or to the first free path + ".corrupt.N"; an earlier file of those names is never
// replaced. The new path, or nothing when the rename failed (*error says why).
std::optional<std::string> MoveAside(const std::string& path, std::string* error = nullptr);

// Writes a temporary file next to path, flushes it to disk, renames it over path and flushes
// the folder, so readers see the old content or the new, never a part, and a power loss keeps
// the new one. The folder must exist. Stale temporaries of the same path are swept first. A
// symlink at path is replaced by the file, never followed.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);

// Removes the temporary files that writers of path killed between write and rename left
// behind. Those of live writers stay. Returns how many were removed.
int SweepStaleTemporaries(const std::string& path);

}  // namespace engine::detail
