#pragma once
// The key-value preference store. Each key holds an int32, a float or a text; reading a key that
// is missing or holds another type gives the caller's default, and a set replaces both value and
// type. The store lives in memory and is written to DATA/prefs.json on Save.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Prefs {
 public:
  static int GetInt(std::string_view key, int def = 0);
  static void SetInt(std::string_view key, int value);
  // Adds amount to the int under key (def when missing or of another type), kept within the
  // int32 range instead of wrapping, stores it and returns it: stored counters grow without
  // a bound of their own (host grants, pick-ups, wins).
  static int AddInt(std::string_view key, int amount, int def = 0);
  static float GetFloat(std::string_view key, float def = 0);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static std::vector<std::string> Keys();  // sorted

  // The most the preference file may hold; a larger file is neither read nor written.
  static constexpr size_t kFileLimit = size_t{4} << 20;

  // Replaces the store with dataFolder/prefs.json and saves there from then on. A missing file
  // starts empty. Only a regular file of at most kFileLimit is read; anything else is left where it
  // is, an error is logged and the store stays in memory only. A file that does not read as
  // preferences, wholly or in some entries, is moved aside to prefs.json.corrupt (never
  // overwritten; a free prefs.json.corrupt.N is taken if that exists), an error names each bad
  // entry, the store keeps the entries that read, and false is returned. Temporary files of
  // saves killed before their rename are removed.
  static bool Open(const std::string& dataFolder);
  // Writes the file atomically if one is open (a symlink at its name is replaced, not
  // followed); failures are logged, and a snapshot larger than kFileLimit is not written. Concurrent saves are
  // serialised, so the file ends as the last snapshot taken.
  static void Save();
  // Forgets every key and detaches from any file: for tests.
  static void UseMemoryOnly();
  static bool IsOpen();
  static std::string FilePath();  // empty when memory-only
};

}  // namespace engine
