/*
 * Gives the game file access within two root folders, the data folder and its sibling "Documents".
 * Apart from ReadOutsideText, the Files calls first turn their path into an absolute one with
 * symlinks resolved and compare it with both roots; the operation then uses that resolved path.
 * Reads and whole-file writes go on to the detail functions, the rest to std::filesystem or POSIX
 * calls. The data folder lives in one slot behind a mutex and gets its default at first use, so
 * SetDataFolder belongs before other file work. Failures are logged and returned, not thrown, by
 * the Files calls that use error codes.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/FileIo.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::mutex& PathsMutex() {
  static std::mutex mutex;
  return mutex;
}

// An empty string means that no folder has been chosen yet; DataFolder() then fills in the
// default.
std::string& DataFolderSlot() {
  static std::string folder;
  return folder;
}

// Absolute and lexically normal, without a trailing separator.
fs::path Normalise(const fs::path& p) {
  std::error_code ec;
  fs::path abs = p.is_absolute() ? p : fs::absolute(p, ec);
  if (ec) abs = p;
  fs::path normal = abs.lexically_normal();
  // "/a/b/" normalises to a path with an empty last component, and taking the parent gives "/a/b".
  // The has_relative_path() test leaves "/" alone. Without this step the comparisons of whole
  // paths and components would miss.
  if (normal.has_relative_path() && normal.filename().empty()) normal = normal.parent_path();
  return normal;
}

// A failure is just logged: the folder setting stays, and later operations report their own
// errors.
void EnsureDirectory(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return;
  fs::create_directories(dir, ec);
  if (ec) Debug::LogError("cannot create folder " + dir.string() + ": " + ec.message());
}

// A data folder "/x/trio/data" gives "/x/trio/Documents", so changing the data folder moves this
// root as well.
fs::path DocumentPath() {
  return Normalise(fs::path(Paths::DataFolder()).parent_path() / "Documents");
}

// Compares whole components, not characters: "/x/data2" is not under "/x/data", though the text
// starts the same. A root counts as under itself, which is why callers that must not touch it
// check isRoot.
bool IsUnder(const fs::path& p, const fs::path& root) {
  auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
  (void)q;
  return r == root.end();
}

enum class Mode {
  Content,  // the path is followed through every symlink: reads, writes, listing
  Entry,    // the last component is the entry itself: deleting or moving a symlink moves it
};

struct Resolved {
  fs::path path;
  bool isRoot = false;
};

std::optional<Resolved> ResolveQuiet(std::string_view text, Mode mode) {
  if (text.empty()) return std::nullopt;
  std::error_code ec;
  fs::path normal = Normalise(fs::path(text));
  fs::path resolved;
  if (mode == Mode::Entry && !normal.filename().empty()) {
    // Symlinks are resolved in the parent but not in the last name. If data/link points to /etc/x,
    // Entry yields data/link itself, while Content yields /etc/x and is refused.
    resolved = fs::weakly_canonical(normal.parent_path(), ec) / normal.filename();
  } else {
    // The weak form accepts a path whose end does not exist yet: the existing part is resolved and
    // the rest appended, so new files can be checked too.
    resolved = fs::weakly_canonical(normal, ec);
  }
  if (ec) return std::nullopt;
  resolved = Normalise(resolved);
  // The roots are resolved the same way as the path; otherwise a data folder reached through a
  // symlink would not match its own files.
  fs::path dataRoot = Normalise(fs::weakly_canonical(Paths::DataFolder(), ec));
  if (ec) return std::nullopt;
  fs::path docRoot = Normalise(fs::weakly_canonical(DocumentPath(), ec));
  if (ec) return std::nullopt;
  if (!IsUnder(resolved, dataRoot) && !IsUnder(resolved, docRoot)) return std::nullopt;
  return Resolved{resolved, resolved == dataRoot || resolved == docRoot};
}

// Adds the log line to ResolveQuiet; op is the public method's name as it appears in the message.
std::optional<Resolved> Resolve(const char* op, std::string_view text, Mode mode) {
  auto r = ResolveQuiet(text, mode);
  if (!r) {
    Debug::LogError(std::string("Files.") + op + ": refused \"" + std::string(text) +
                    "\": outside the data and document folders");
  }
  return r;
}

template <typename Buffer>
bool ReadInto(const char* op, std::string_view path, Buffer& out, size_t maxBytes) {
  auto r = Resolve(op, path, Mode::Content);
  if (!r) return false;
  std::string error;
  bool missing = false;
  if (!detail::ReadWholeFile(r->path.string(), out, &error, &missing, maxBytes)) {
    // A missing file returns false without a log line, so callers can simply try to read an
    // optional file.
    if (!missing) Debug::LogError(std::string("Files.") + op + ": " + error);
    return false;
  }
  return true;
}

bool WriteFrom(const char* op, std::string_view path, std::string_view data) {
  // The entry itself: the rename replaces a symlink at that name instead of writing where it
  // points.
  auto r = Resolve(op, path, Mode::Entry);
  if (!r) return false;
  // A root is a folder that the rename must not target, and its parent, which would receive the
  // temporary, lies outside the root.
  if (r->isRoot) {
    Debug::LogError(std::string("Files.") + op + ": refused \"" + std::string(path) + "\": a root folder");
    return false;
  }
  std::error_code ec;
  // WriteFileAtomic needs an existing folder for its temporary, so missing parents are created
  // first.
  fs::create_directories(r->path.parent_path(), ec);
  if (ec) {
    Debug::LogError(std::string("Files.") + op + ": cannot create the folder of " +
                    r->path.string() + ": " + ec.message());
    return false;
  }
  std::string error;
  if (!detail::WriteFileAtomic(r->path.string(), data, &error)) {
    Debug::LogError(std::string("Files.") + op + ": " + error);
    return false;
  }
  return true;
}

}  // namespace

void Paths::SetDataFolder(std::string dir) {
  if (dir.empty()) {
    Debug::LogError("data folder must not be empty; kept " + DataFolder());
    return;
  }
  fs::path folder = Normalise(fs::path(dir));
  {
    // The lock covers just the assignment. DataFolder() takes the same non-recursive mutex, so a
    // call to it inside this block would deadlock.
    std::lock_guard lock(PathsMutex());
    DataFolderSlot() = folder.string();
  }
  EnsureDirectory(folder);
}

std::string Paths::DefaultRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as it would depend on the working directory. With "/x"
  // the root is "/x/trio"; without a usable value HOME is next, and the working directory comes
  // last.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "trio").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / "trio").string();
  return (fs::current_path() / "trio-data").string();
}

const std::string& Paths::DataFolder() {
  bool created = false;
  {
    std::lock_guard lock(PathsMutex());
    std::string& slot = DataFolderSlot();
    if (slot.empty()) {
      slot = Normalise(fs::path(Paths::DefaultRoot()) / "data").string();
      created = true;
    }
  }
  // Runs after the lock is released, so no disk work or logging happens while the mutex is held.
  if (created) EnsureDirectory(DataFolderSlot());
  // The reference is to the slot itself: a later SetDataFolder shows through it, so copy the
  // string to keep the old value.
  return DataFolderSlot();
}

std::string Paths::DocumentFolder() {
  fs::path doc = DocumentPath();
  EnsureDirectory(doc);
  return doc.string();
}

bool Files::ReadText(std::string_view path, std::string& out, size_t maxBytes) {
  return ReadInto("ReadText", path, out, maxBytes);
}

bool Files::ReadBytes(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes) {
  return ReadInto("ReadBytes", path, out, maxBytes);
}

bool Files::WriteText(std::string_view path, std::string_view text) {
  return WriteFrom("WriteText", path, text);
}

bool Files::WriteBytes(std::string_view path, std::span<const uint8_t> bytes) {
  return WriteFrom("WriteBytes", path,
                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::AppendText(std::string_view path, std::string_view text) {
  // Entry mode leaves a symlink at the last name unresolved, so that O_NOFOLLOW below can see and
  // refuse it.
  auto r = Resolve("AppendText", path, Mode::Entry);
  if (!r) return false;
  std::error_code ec;
  fs::create_directories(r->path.parent_path(), ec);
  // The folder test also covers the two roots, which is why isRoot is not checked separately here.
  if (ec || fs::is_directory(r->path, ec)) {
    Debug::LogError("Files.AppendText: cannot append to " + r->path.string() + (ec ? ": " + ec.message() : ""));
    return false;
  }
  // O_NOFOLLOW: a link planted at the log's name is refused, not appended through.
  int fd = ::open(r->path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    Debug::LogError("Files.AppendText: cannot open " + r->path.string() + ": " + std::strerror(errno));
    return false;
  }
  struct stat st {};
  // O_NONBLOCK keeps the open from hanging on a pipe, and this check then rejects whatever is not
  // a regular file before a byte is written.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const char* p = text.data();
  size_t left = text.size();
  while (ok && left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 counts as a failure too, since repeating it could loop forever.
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // close() stands on the left so that it runs even when ok is already false.
  ok = ::close(fd) == 0 && ok;
  if (!ok) Debug::LogError("Files.AppendText: cannot write " + r->path.string());
  return ok;
}

std::optional<std::string> Files::SetAside(std::string_view path) {
  auto r = Resolve("SetAside", path, Mode::Entry);
  if (!r) return std::nullopt;
  // Renaming the data folder would put it at "data.corrupt" beside the root, outside the area
  // these methods work in.
  if (r->isRoot) {
    Debug::LogError("Files.SetAside: refused \"" + std::string(path) + "\": a root folder");
    return std::nullopt;
  }
  std::string error;
  std::optional<std::string> aside = detail::MoveAside(r->path.string(), &error);
  if (!aside) Debug::LogError("Files.SetAside: " + error);
  return aside;
}

bool Files::Exists(std::string_view path) {
  auto r = Resolve("Exists", path, Mode::Content);
  std::error_code ec;
  // False for a folder, and a symlink counts by what it points to. The error code overload keeps a
  // failed lookup from throwing.
  return r && fs::is_regular_file(r->path, ec);
}

bool Files::DirectoryExists(std::string_view path) {
  auto r = Resolve("DirectoryExists", path, Mode::Content);
  std::error_code ec;
  return r && fs::is_directory(r->path, ec);
}

bool Files::CreateDirectory(std::string_view path) {
  auto r = Resolve("CreateDirectory", path, Mode::Content);
  if (!r) return false;
  std::error_code ec;
  fs::create_directories(r->path, ec);
  // The second test makes success mean that a folder is really there, whether it was just created
  // or existed before.
  if (ec || !fs::is_directory(r->path, ec)) {
    Debug::LogError("Files.CreateDirectory: cannot create " + r->path.string() +
                    (ec ? ": " + ec.message() : ""));
    return false;
  }
  return true;
}

bool Files::Delete(std::string_view path) {
  auto r = Resolve("Delete", path, Mode::Entry);
  if (!r) return false;
  if (r->isRoot) {
    Debug::LogError("Files.Delete: refused \"" + std::string(path) + "\": a root folder");
    return false;
  }
  std::error_code ec;
  // Removes a file, a symlink or an empty folder; a folder with contents sets ec and is logged.
  bool removed = fs::remove(r->path, ec);
  if (ec) {
    Debug::LogError("Files.Delete: cannot remove " + r->path.string() + ": " + ec.message());
    return false;
  }
  // False without a log line means there was nothing at that name.
  return removed;
}

bool Files::DeleteRecursive(std::string_view path) {
  auto r = Resolve("DeleteRecursive", path, Mode::Entry);
  if (!r) return false;
  if (r->isRoot) {
    Debug::LogError("Files.DeleteRecursive: refused \"" + std::string(path) + "\": a root folder");
    return false;
  }
  std::error_code ec;
  auto removed = fs::remove_all(r->path, ec);
  // Must come before the count is used: on an error remove_all returns the largest unsigned value,
  // which removed > 0 would take for success.
  if (ec) {
    Debug::LogError("Files.DeleteRecursive: cannot remove " + r->path.string() + ": " +
                    ec.message());
    return false;
  }
  return removed > 0;
}

bool Files::Rename(std::string_view from, std::string_view to) {
  // Both ends are resolved before anything changes on disk, so a refused destination leaves the
  // source alone and creates no folders.
  auto a = Resolve("Rename", from, Mode::Entry);
  if (!a) return false;
  auto b = Resolve("Rename", to, Mode::Entry);
  if (!b) return false;
  if (a->isRoot || b->isRoot) {
    Debug::LogError("Files.Rename: refused \"" + std::string(a->isRoot ? from : to) +
                    "\": a root folder");
    return false;
  }
  std::error_code ec;
  fs::create_directories(b->path.parent_path(), ec);
  // An existing file at the destination is replaced. A move between file systems fails here and is
  // logged, as there is no fallback to copying.
  if (!ec) fs::rename(a->path, b->path, ec);
  if (ec) {
    Debug::LogError("Files.Rename: cannot move " + a->path.string() + " to " + b->path.string() +
                    ": " + ec.message());
    return false;
  }
  return true;
}

std::vector<std::string> Files::List(std::string_view dir) {
  std::vector<std::string> names;
  auto r = Resolve("List", dir, Mode::Content);
  if (!r) return names;
  std::error_code ec;
  // increment(ec) is used because ++ would throw on an error. A missing folder gives an empty
  // list, and an error midway ends the list with the names found so far.
  for (fs::directory_iterator it(r->path, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  // Directory order is unspecified; sorting makes the result the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

bool Files::IsAllowed(std::string_view path) {
  // Uses the quiet form, so asking about a refused path logs nothing.
  return ResolveQuiet(path, Mode::Content).has_value();
}

// Skips Resolve, so the path is not held to the two roots; the regular-file check and the default
// size limit of ReadWholeFile still apply.
bool Files::ReadOutsideText(std::string_view path, std::string& out) {
  std::string error;
  bool missing = false;
  if (!detail::ReadWholeFile(std::string(path), out, &error, &missing)) {
    if (!missing) Debug::LogError("Files.ReadOutsideText: " + error);
    return false;
  }
  return true;
}

bool Files::ReadOutsideText(std::string_view path, std::string& out, std::string& why,
                            size_t maxBytes) {
  std::string error;
  bool missing = false;
  // Cleared first so that false with an empty why means that the file is missing.
  why.clear();
  if (!detail::ReadWholeFile(std::string(path), out, &error, &missing, maxBytes)) {
    // The error reads "cannot ... PATH: reason"; the caller names the file itself.
    if (!missing) why = error.substr(error.rfind(": ") + 2);
    return false;
  }
  return true;
}

}  // namespace engine
