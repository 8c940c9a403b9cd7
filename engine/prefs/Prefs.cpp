/*
 * Keeps typed key-value settings in one process-wide map and stores them as a JSON file. Getters
 * and setters touch only memory under a mutex; nothing reaches the disk until Save. Open attaches
 * a file and loads it, and an empty path means memory only, in which case Save does nothing.
 * Damaged files are moved aside before their path is used again, so a later save does not destroy
 * what could not be read. Where both locks are needed, the save lock is taken before the data
 * lock, and this order must be kept to avoid a deadlock.
 */
#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/core/FileIo.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/TextForm.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using Value = std::variant<int32_t, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct PrefsState {
  // Held through a whole save, so that files are replaced in the order of their snapshots.
  std::mutex saveMutex;
  // Guards `values` and `path`; held only briefly, never during Save's disk write.
  std::mutex mutex;
  Store values;
  std::string path;  // empty: memory only
};

PrefsState& State() {
  // Built on first use, which the language makes safe across threads, so it works even from other
  // static initialisers.
  static PrefsState state;
  return state;
}

// Returns a copy, since a reference could change once the lock is released. A value of another
// type counts as absent: asking for a float under a key that holds an int gives nullopt, with no
// conversion.
template <typename T>
std::optional<T> Get(std::string_view key) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  auto it = s.values.find(key);
  if (it == s.values.end()) return std::nullopt;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return std::nullopt;
}

void Set(std::string_view key, Value value) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // The map's transparent comparison lets a string_view be looked up directly; a string is built
  // only for a new key.
  auto it = s.values.find(key);
  if (it == s.values.end()) {
    s.values.emplace(std::string(key), std::move(value));
  } else {
    // The new value may have a different type from the old one.
    it->second = std::move(value);
  }
}

std::string Quote(const std::string& text) {
  // Invalid UTF-8 is replaced rather than failing the whole save.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string FloatJson(float v) {
  // JSON has no number for NaN or the infinities, so they are written as strings, which ReadEntry
  // accepts for floats.
  if (std::isnan(v) || std::isinf(v)) return Quote(FormatFloat(v));
  if (v == 0 && std::signbit(v)) return "-0.0";  // "-0" would read back as the integer 0
  return FormatFloat(v);
}

// Writes each entry with its type, such as {"lives": ["int", 3], "volume": ["float", 0.5]}. The
// tag is what keeps a float with a whole value a float when it is read back. The map is sorted, so
// equal contents give equal text.
std::string Serialise(const Store& values) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) out += ", ";
    first = false;
    out += Quote(key);
    out += ": [";
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      out += "\"int\", " + std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
      out += "\"float\", " + FloatJson(*f);
    } else {
      out += "\"text\", " + Quote(std::get<std::string>(value));
    }
    out += "]";
  }
  out += "}";
  return out;
}

// Refuses anything doubtful instead of converting it; the caller then lists the key as bad.
std::optional<Value> ReadEntry(const nlohmann::json& entry) {
  if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) return std::nullopt;
  const std::string& type = entry[0].get_ref<const std::string&>();
  const nlohmann::json& v = entry[1];
  if (type == "int") {
    // The library also calls unsigned numbers integers, hence the second test. Its parser stores
    // -5 as signed and 5 as unsigned, so both branches are in normal use.
    if (v.is_number_integer() && !v.is_number_unsigned()) {
      auto n = v.get<int64_t>();
      if (n >= INT32_MIN && n <= INT32_MAX) return Value(static_cast<int32_t>(n));
    } else if (v.is_number_unsigned()) {
      auto n = v.get<uint64_t>();
      // Compared as unsigned, so 3000000000 is refused instead of wrapping to a negative int.
      if (n <= static_cast<uint64_t>(INT32_MAX)) return Value(static_cast<int32_t>(n));
    }
    return std::nullopt;
  }
  if (type == "float") {
    if (v.is_number()) {
      float f = static_cast<float>(v.get<double>());
      // 1e39 fits a double but becomes infinity as a float. Infinity is accepted only in its
      // string form below.
      if (std::isinf(f)) return std::nullopt;
      return Value(f);
    }
    if (v.is_string()) {
      const std::string& text = v.get_ref<const std::string&>();
      if (text == "NaN") return Value(std::numeric_limits<float>::quiet_NaN());
      if (text == "Infinity") return Value(std::numeric_limits<float>::infinity());
      if (text == "-Infinity") return Value(-std::numeric_limits<float>::infinity());
    }
    return std::nullopt;
  }
  if (type == "text" && v.is_string()) return Value(v.get<std::string>());
  return std::nullopt;
}

// Every entry that reads cleanly; the keys of those that do not go to `bad`. Nullopt when the
// text is not a JSON object at all.
std::optional<Store> ParseStore(const std::string& text, std::string& why,
                                std::vector<std::string>& bad) {
  // With exceptions switched off, a syntax error comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    why = "not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  Store store;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::optional<Value> value = ReadEntry(it.value());
    if (!value) {
      bad.push_back(it.key());
      continue;
    }
    store.emplace(it.key(), std::move(*value));
  }
  // `why` is filled in although a store is returned, so a caller must look at `bad` as well to
  // know whether the file was read whole.
  if (!bad.empty()) {
    why = std::to_string(bad.size()) + (bad.size() == 1 ? " entry is" : " entries are") +
          " not [type, value] of int, float or text";
  }
  return store;
}

}  // namespace

// The default covers both a missing key and a value of another type.
int Prefs::GetInt(std::string_view key, int def) { return Get<int32_t>(key).value_or(def); }
void Prefs::SetInt(std::string_view key, int value) {
  Set(key, Value(static_cast<int32_t>(value)));
}
// Reads and writes under a single lock, so two threads adding at once both count, which GetInt
// followed by SetInt would not ensure. Get and Set cannot be called in here, because the mutex is
// not recursive.
int Prefs::AddInt(std::string_view key, int amount, int def) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  auto it = s.values.find(key);
  // A float or text under the key counts as missing: with a default of 5 and an amount of 2 it is
  // replaced by the int 7.
  const int32_t* now = it == s.values.end() ? nullptr : std::get_if<int32_t>(&it->second);
  const int32_t value = Mathf::SaturatingAdd(now ? *now : def, amount);
  if (it == s.values.end()) {
    s.values.emplace(std::string(key), Value(value));
  } else {
    it->second = Value(value);
  }
  return value;
}

float Prefs::GetFloat(std::string_view key, float def) { return Get<float>(key).value_or(def); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, Value(value)); }

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  auto v = Get<std::string>(key);
  return v ? *v : std::string(def);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, Value(std::string(value)));
}

// True for a value of any type, so a typed getter may still return its default.
bool Prefs::HasKey(std::string_view key) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.values.find(key) != s.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  auto it = s.values.find(key);
  if (it != s.values.end()) s.values.erase(it);
}

void Prefs::DeleteAll() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.values.clear();
}

// A sorted copy, unaffected by later changes.
std::vector<std::string> Prefs::Keys() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> keys;
  keys.reserve(s.values.size());
  for (const auto& entry : s.values) keys.push_back(entry.first);
  return keys;
}

// Returns true only when the file was read whole or does not exist yet. False does not always mean
// detached: after a successful move aside the path is set, and saving works.
bool Prefs::Open(const std::string& dataFolder) {
  auto& s = State();
  std::lock_guard saving(s.saveMutex);
  std::lock_guard lock(s.mutex);
  // Cleared first, so that an early return leaves an empty store in memory only.
  s.values.clear();
  s.path.clear();

  std::error_code ec;
  fs::create_directories(dataFolder, ec);
  // Only logged; the read below then decides the outcome.
  if (ec) {
    Debug::LogError("preferences: cannot create folder " + dataFolder + ": " + ec.message());
  }
  std::string path = (fs::path(dataFolder) / "prefs.json").string();
  detail::SweepStaleTemporaries(path);

  std::string text, error;
  bool missing = false;
  if (!detail::ReadWholeFile(path, text, &error, &missing, Prefs::kFileLimit)) {
    // No file is the normal first start, so the path is attached and a later save creates it.
    if (missing) {
      s.path = path;
      return true;
    }
    // Left detached so that a save cannot replace a file that may still be good.
    Debug::LogError("preferences: " + error + "; keeping them in memory only");
    return false;
  }

  std::string why;
  std::vector<std::string> bad;
  std::optional<Store> store = ParseStore(text, why, bad);
  if (store && bad.empty()) {
    s.values = std::move(*store);
    s.path = path;
    return true;
  }
  // Limits the log for a badly damaged file: 13 bad entries give ten named lines and one saying 3
  // more.
  constexpr size_t kNamed = 10;
  for (size_t i = 0; i < bad.size() && i < kNamed; ++i) {
    Debug::LogError("preferences: entry \"" + bad[i] +
                    "\" is not [type, value] of int, float or text; skipped");
  }
  if (bad.size() > kNamed) {
    Debug::LogError("preferences: " + std::to_string(bad.size() - kNamed) +
                    " more entries skipped");
  }
  // Must succeed before the path is attached, or the next save would overwrite the only copy of
  // the skipped entries.
  std::optional<std::string> aside = detail::MoveAside(path);
  if (!aside) {
    Debug::LogError("preferences: " + path + " is unreadable (" + why +
                    ") and could not be moved aside; keeping them in memory only");
    // The readable entries can still be used, but with the path empty they are not saved.
    if (store) s.values = std::move(*store);
    return false;
  }
  if (store) {
    Debug::LogError("preferences: " + path + " is partly unreadable (" + why + "); moved to " +
                    *aside + ", keeping the " + std::to_string(store->size()) +
                    " entries that read");
    s.values = std::move(*store);
  } else {
    Debug::LogError("preferences: " + path + " is unreadable (" + why + "); moved to " + *aside +
                    ", starting empty");
  }
  s.path = path;
  return false;
}

// The data lock covers only the snapshot, so getters and setters do not wait for the disk. The
// save lock covers the write too; without it an older snapshot could land on top of a newer one.
void Prefs::Save() {
  auto& s = State();
  std::lock_guard saving(s.saveMutex);
  std::string path, text;
  {
    std::lock_guard lock(s.mutex);
    if (s.path.empty()) return;
    path = s.path;
    text = Serialise(s.values);
  }
  if (text.size() > kFileLimit) {
    // A file this large would not be read back: keep the last one that would.
    Debug::LogError("preferences: save refused: " + std::to_string(text.size()) +
                    " bytes, more than the file may hold; the last saved file is kept");
    return;
  }
  std::string error;
  if (!detail::WriteFileAtomic(path, text, &error)) {
    Debug::LogError("preferences: save failed: " + error);
  }
}

// Drops the values as well as the path; the file on disk is not touched.
void Prefs::UseMemoryOnly() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.values.clear();
  s.path.clear();
}

bool Prefs::IsOpen() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return !s.path.empty();
}

// Empty when in memory only, and a copy because the path may change after the lock is released.
std::string Prefs::FilePath() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.path;
}

}  // namespace engine
