#pragma once
// The persistent data folder and the file calls game code makes. Game code may only touch files
// inside the data folder or the document folder next to it; every call checks the path it is
// given after resolving it, and refuses (logging an error and returning false or nothing) when
// it leads anywhere else, through "..", an absolute path or a symlink.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Paths {
 public:
  // Sets the persistent data folder, creating it if missing. Relative folders are taken from
  // the working directory.
  static void SetDataFolder(std::string dir);
  // Absolute, no trailing slash. Default: DefaultRoot()/data, created on first use.
  static const std::string& DataFolder();
  // The one folder that keeps a run's state when none is named: $XDG_DATA_HOME/trio (an
  // absolute XDG_DATA_HOME), else $HOME/.local/share/trio, else ./trio-data.
  static std::string DefaultRoot();
  // DataFolder()/../Documents, normalised; created on first use.
  static std::string DocumentFolder();
};

class Files {
 public:
  // Whole file, at most maxBytes: the most the caller's format can hold. A larger file is
  // refused before it is read. False (out untouched) when refused, missing, too large or
  // unreadable; only refusals and read errors are logged, a missing file is not.
  static bool ReadText(std::string_view path, std::string& out, size_t maxBytes);
  static bool ReadBytes(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes);
  // Atomic replace (temporary file in the same folder, then rename); missing parent folders
  // are created. A write changes only the file it names: a symlink there is replaced by the
  // file, never followed.
  static bool WriteText(std::string_view path, std::string_view text);
  static bool WriteBytes(std::string_view path, std::span<const uint8_t> bytes);
  // Adds the text at the end of the file, making the file (and its folders) when missing. Not
  // atomic: a log written line by line. A symlink at that name is refused, not followed.
  static bool AppendText(std::string_view path, std::string_view text);
  // Moves a damaged file out of the way so that nothing writes over it: to path + ".corrupt",
  // or path + ".corrupt.N" when that is taken (an earlier one is never replaced). Returns the
  // new path, or nothing (logged) when it could not be moved.
  static std::optional<std::string> SetAside(std::string_view path);

  static bool Exists(std::string_view path);           // a regular file
  static bool DirectoryExists(std::string_view path);
  static bool CreateDirectory(std::string_view path);  // with parents; true if it exists after
  // Removes a file or an empty folder; a symlink is removed itself, not its target. True when
  // something was removed.
  static bool Delete(std::string_view path);
  // Removes a file or a folder with everything below it. True when something was removed.
  static bool DeleteRecursive(std::string_view path);
  // Moves a file or folder, replacing a file at `to`; creates the parent folders of `to`.
  static bool Rename(std::string_view from, std::string_view to);
  // Names of the entries of a folder (files and folders), sorted; empty if missing.
  static std::vector<std::string> List(std::string_view dir);

  // True when path resolves inside the data folder or the document folder. Does not log.
  static bool IsAllowed(std::string_view path);

  // Reads a file anywhere, with no root check: for the program's own script and asset files,
  // never for paths game code builds.
  static bool ReadOutsideText(std::string_view path, std::string& out);
  // The same for the program's script files: nothing logged; on failure `why` is empty for a
  // missing file, else the reason (not a regular file, larger than maxBytes, ...).
  static bool ReadOutsideText(std::string_view path, std::string& out, std::string& why,
                              size_t maxBytes);
};

}  // namespace engine
