/*
 * Reads whole files with a size limit and replaces files through a temporary and a rename. A write
 * first sweeps leftovers of the same target, then registers its temporary's name in the shared
 * InFlight set, writes and flushes it, renames it and takes the name out again. The sweep reads
 * the writer's process id from the file name: for another process it asks the kernel whether that
 * process lives, for this one it looks in the set. Failures come back as a false or empty result,
 * with a text when the caller passed a string for it.
 */
#include "engine/core/FileIo.h"

#include <dirent.h>
#include <stdio.h>  // renameat2
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

namespace engine::detail {
namespace {

// Reads errno, so it must run straight after the failed call, before a close() or unlink() can
// overwrite it.
std::string ErrnoText(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Whole multiples of 2^20 read as MiB: 16777216 gives "16 MiB", while 1000 gives "1000 bytes".
std::string SizeText(size_t bytes) {
  if (bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// Temporary files this process is writing now, so that a sweep leaves them alone.
struct InFlight {
  std::mutex mutex;
  std::set<std::string> names;
};

InFlight& Writing() {
  static InFlight state;
  return state;
}

// For "saves/a.json" this is ".a.json.tmp."; the writer adds its process id and a counter, as in
// ".a.json.tmp.1234.0".
std::string TemporaryPrefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".tmp.";
}

// The writer's process id from a name "PREFIX<pid>.<n>", or 0 when the name is not one of ours.
long WriterOf(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return 0;
  std::string_view rest = name.substr(prefix.size());
  long pid = 0;
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  // A pid of 0 or below must not get through, since kill() takes such values as process groups.
  // The test for the end comes before *p, which would otherwise read past the name.
  if (ec != std::errc() || pid <= 0 || p == rest.data() + rest.size() || *p != '.') return 0;
  std::string_view count(p + 1, rest.data() + rest.size() - (p + 1));
  if (count.empty()) return 0;
  for (char c : count)
    if (c < '0' || c > '9') return 0;
  return pid;
}

bool WriterGone(long pid, const std::string& name) {
  // This process is certainly alive, so its own pid proves nothing. A name missing from the set
  // was left by an earlier process that had the same pid, or by a write here that could not remove
  // it.
  if (pid == static_cast<long>(::getpid())) {
    auto& w = Writing();
    std::lock_guard lock(w.mutex);
    return w.names.count(name) == 0;
  }
  // Signal 0 sends nothing and just checks for the process. ESRCH alone means it is gone; EPERM
  // means it exists under another user, so its file stays.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Some file systems cannot sync a folder; the rename itself has happened either way.
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

namespace {

template <typename Buffer>
bool ReadInto(const std::string& path, Buffer& out, std::string* error, bool* missing,
              size_t maxBytes) {
  if (missing) *missing = false;
  // Non-blocking so that opening a named pipe with no writer returns at once.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (missing) *missing = errno == ENOENT;
    SetError(error, ErrnoText("cannot open", path));
    return false;
  }
  struct stat st {};
  // The checks use the open descriptor, not the path, so they describe the very file that is read
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    SetError(error, ErrnoText("cannot read", path));
    ::close(fd);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    SetError(error, "cannot read " + path + ": " +
                        (S_ISDIR(st.st_mode) ? "is a folder" : "not a regular file"));
    ::close(fd);
    return false;
  }
  auto tooLarge = [&] {
    SetError(error, "cannot read " + path + ": larger than " + SizeText(maxBytes));
    ::close(fd);
    return false;
  };
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
  // The buffer gets the size the file has now and the bytes go straight into it; a file that
  // grows meanwhile is followed up to maxBytes.
  Buffer data;
  data.resize(static_cast<size_t>(st.st_size));
  size_t filled = 0;
  while (true) {
    // A full buffer does not prove the end of the file, so one more byte is tried. With a 10-byte
    // file the probe normally returns 0 and the loop ends without growing the buffer.
    if (filled == data.size()) {
      char probe;
      ssize_t n = ::read(fd, &probe, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        SetError(error, ErrnoText("cannot read", path));
        ::close(fd);
        return false;
      }
      if (n == 0) break;
      if (filled + 1 > maxBytes) return tooLarge();
      // Doubling keeps the number of resizes low, and the 4096 gives small files room: 10 filled
      // bytes grow to 4106. The check above leaves room for the probe byte even when maxBytes caps
      // the size.
      data.resize(std::min(maxBytes, std::max(filled * 2, filled + 4096)));
      data[filled++] = static_cast<typename Buffer::value_type>(probe);
      continue;
    }
    ssize_t n = ::read(fd, data.data() + filled, data.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, ErrnoText("cannot read", path));
      ::close(fd);
      return false;
    }
    if (n == 0) break;  // the file shrank while it was read
    filled += static_cast<size_t>(n);
  }
  ::close(fd);
  // Cuts off the unused tail left by growing the buffer or by a file that shrank.
  data.resize(filled);
  // The caller's buffer is touched here for the first time, so the error returns above leave it as
  // it was.
  out = std::move(data);
  return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& out, std::string* error, bool* missing,
                   size_t maxBytes) {
  return ReadInto(path, out, error, missing, maxBytes);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string* error,
                   bool* missing, size_t maxBytes) {
  return ReadInto(path, out, error, missing, maxBytes);
}

std::optional<std::string> MoveAside(const std::string& path, std::string* error) {
  std::string target = path + ".corrupt";
  for (int n = 1; n < 10000; ++n) {
    // RENAME_NOREPLACE: a .corrupt file of an earlier run is never replaced, even by a race.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
      return target;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without the flag: look first, then rename.
      struct stat st {};
      if (::lstat(target.c_str(), &st) != 0 && errno == ENOENT) {
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        break;
      }
    } else if (errno != EEXIST) {
      break;
    }
    // The name is taken, so try the next: ".corrupt", then ".corrupt.1", ".corrupt.2" and so on.
    target = path + ".corrupt." + std::to_string(n);
  }
  SetError(error, ErrnoText("cannot move aside", path));
  return std::nullopt;
}

int SweepStaleTemporaries(const std::string& path) {
  std::filesystem::path target(path);
  std::filesystem::path folder = target.parent_path();
  std::string prefix = TemporaryPrefix(target);
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    long pid = WriterOf(name, prefix);
    if (pid == 0 || !WriterGone(pid, name)) continue;
    std::string full = (folder / name).string();
    struct stat st {};
    // Only plain files: a link or folder of that name is nothing a writer made.
    if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(full.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error) {
  static std::atomic<unsigned> counter{0};
  SweepStaleTemporaries(path);
  std::filesystem::path target(path);
  // The pid keeps names of different processes apart and the counter those of threads and
  // successive writes in this one. The file sits in the target's folder because rename() cannot
  // cross file systems.
  std::string name = TemporaryPrefix(target) + std::to_string(::getpid()) + "." +
                     std::to_string(counter++);
  std::string tmp = (target.parent_path() / name).string();
  {
    auto& w = Writing();
    std::lock_guard lock(w.mutex);
    // Registered before the file exists; otherwise a sweep in another thread could see the new
    // file, find no entry and delete it.
    w.names.insert(name);
  }
  auto done = [&](bool ok) {
    auto& w = Writing();
    std::lock_guard lock(w.mutex);
    w.names.erase(name);
    return ok;
  };
  // O_EXCL makes creation fail if the name already exists, a symlink included, so nothing there is
  // written over.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, ErrnoText("cannot create", tmp));
    return done(false);
  }
  const char* p = data.data();
  size_t left = data.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, ErrnoText("cannot write", tmp));
      ok = false;
      break;
    }
    // write() may take just part of the data; the loop carries on after the bytes it accepted.
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Must come before the rename, or a power loss could leave the new name pointing at data that
  // never reached the disk.
  if (ok && ::fsync(fd) != 0) {
    SetError(error, ErrnoText("cannot flush", tmp));
    ok = false;
  }
  // close() stands first in the condition so that the descriptor is released after an earlier
  // failure too, while the first error text is kept.
  if (::close(fd) != 0 && ok) {
    SetError(error, ErrnoText("cannot close", tmp));
    ok = false;
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    SetError(error, ErrnoText("cannot replace", path));
    ok = false;
  }
  if (ok) SyncFolder(target.parent_path());
  if (!ok) ::unlink(tmp.c_str());
  // The name leaves the set last, once the temporary has been renamed or its removal tried.
  return done(ok);
}

}  // namespace engine::detail
