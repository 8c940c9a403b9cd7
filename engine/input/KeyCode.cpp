/*
 * Converts between key codes and their names through one table indexed by KeyCode. ParseKey
 * matches the table exactly, ParseKeyName ignores case and tries the aliases first, and KeyName
 * reads the table the other way.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>

#include "engine/core/TextForm.h"

namespace engine {
namespace {

constexpr int kCount = static_cast<int>(KeyCode::Count);

// Indexed by KeyCode; letters, digits and F-keys are filled in by NameTable().
constexpr const char* kNamed[] = {"Space",      "Return",    "Escape",     "Tab",
                                  "LeftShift",  "RightShift", "LeftControl", "LeftAlt",
                                  "Backspace",  "UpArrow",   "DownArrow",  "LeftArrow",
                                  "RightArrow", "Mouse0",    "Mouse1",     "Mouse2"};

// Built once, on first use, and kept for the rest of the run, which is why KeyName can hand out
// pointers into it.
const std::array<std::string, kCount>& NameTable() {
  static const std::array<std::string, kCount> names = [] {
    std::array<std::string, kCount> n;
    n[0] = "None";
    for (int i = 0; i < 26; ++i)
      n[static_cast<int>(KeyCode::A) + i] = std::string(1, static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i)
      n[static_cast<int>(KeyCode::Alpha0) + i] = "Alpha" + std::to_string(i);
    // kNamed is copied to consecutive codes from Space to Mouse2, so its order must match the
    // enum; a key inserted in one and not the other shifts the names after it.
    int at = static_cast<int>(KeyCode::Space);
    for (const char* name : kNamed) n[at++] = name;
    for (int i = 0; i < 12; ++i) n[static_cast<int>(KeyCode::F1) + i] = "F" + std::to_string(i + 1);
    return n;
  }();
  return names;
}

struct Alias {
  const char* name;
  KeyCode key;
};

// Names that lower-casing the script name can't produce: "LeftShift" becomes "leftshift", without
// the blank. Entries must be lower case, since they are compared with lowered input.
constexpr Alias kLowerAliases[] = {
    {"enter", KeyCode::Return},          {"left shift", KeyCode::LeftShift},
    {"right shift", KeyCode::RightShift}, {"left ctrl", KeyCode::LeftControl},
    {"left alt", KeyCode::LeftAlt},       {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},         {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},       {"mouse 0", KeyCode::Mouse0},
    {"mouse 1", KeyCode::Mouse1},         {"mouse 2", KeyCode::Mouse2},
};

}  // namespace

std::optional<KeyCode> ParseKey(std::string_view name) {
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  const auto& names = NameTable();
  // Starts at 1 so that "None" is not accepted as a key.
  for (int i = 1; i < kCount; ++i)
    if (names[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::optional<KeyCode> ParseKeyName(std::string_view name) {
  std::string lower = ToLower(name);
  // The table holds "Alpha7", not "7", so a single digit is left to ParseKey.
  if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return ParseKey(lower);
  for (const Alias& alias : kLowerAliases)
    if (lower == alias.name) return alias.key;
  const auto& names = NameTable();
  for (int i = 1; i < kCount; ++i)
    if (ToLower(names[i]) == lower) return static_cast<KeyCode>(i);
  return std::nullopt;
}

const char* KeyName(KeyCode key) {
  int i = static_cast<int>(key);
  // Count and values outside the enum also give "None" and never index the table.
  if (i < 0 || i >= kCount) return "None";
  return NameTable()[i].c_str();
}

}  // namespace engine
