/*
 * Turns typed arrays into one joined text preference and back. The array setters differ mainly in
 * the formatter they pass to StoreJoined, and the number and bool getters in the parser they give
 * ReadSplit, which gives up at the first piece that fails. The overloads with a default use it
 * only when the key is absent, so a stored value that fails to parse still gives nullopt. Text
 * arrays need no parser and are split directly, while the vector methods are built on the float
 * array.
 */
#include "services/PlayerPrefsExtend.h"

#include <algorithm>

#include "engine/core/TextForm.h"
#include "engine/prefs/Prefs.h"

namespace {

template <class T, class Format>
bool StoreJoined(std::string_view key, const std::vector<T>& values, char separator, Format format) {
  // An empty array leaves the key untouched, so an older stored value survives and is what later
  // reads return.
  if (values.empty()) return false;
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    // The separator goes before each element but the first, so 3, 5 and 8 become "3|5|8" with no
    // trailing piece.
    if (i) text += separator;
    text += format(values[i]);
  }
  engine::Prefs::SetString(key, text);
  return true;
}

// Every piece of the stored text converted, or nullopt when one does not convert.
template <class T, class Parse>
std::optional<std::vector<T>> ReadSplit(std::string_view key, Parse parse) {
  // Returns an optional that holds an empty array, so callers can tell an absent key from nullopt,
  // the failed read.
  if (!engine::Prefs::HasKey(key)) return std::vector<T>{};
  std::vector<T> out;
  for (const std::string& piece : engine::Split(engine::Prefs::GetString(key), PlayerPrefsExtend::kSeparator)) {
    std::optional<T> value = parse(piece);
    // One bad piece discards the whole read: "4|x|6" gives nullopt, not 4 and 6.
    if (!value) return std::nullopt;
    out.push_back(*value);
  }
  return out;
}

template <class T, class Parse>
std::optional<std::vector<T>> ReadOrDefault(std::string_view key, T defaultValue, int defaultSize, Parse parse) {
  if (engine::Prefs::HasKey(key)) return ReadSplit<T>(key, parse);
  // A negative size is raised to 0 before the cast, which would otherwise wrap it to a huge count.
  return std::vector<T>(static_cast<size_t>(std::max(defaultSize, 0)), defaultValue);
}

std::optional<int> ParseIntPiece(const std::string& s) { return engine::ParseInt(s); }
std::optional<float> ParseFloatPiece(const std::string& s) { return engine::ParseFloat(s); }
std::optional<bool> ParseBoolPiece(const std::string& s) { return engine::ParseBool(s); }

}  // namespace

bool PlayerPrefsExtend::SetIntArray(std::string_view key, const std::vector<int>& intArray) {
  return StoreJoined(key, intArray, kSeparator, [](int v) { return std::to_string(v); });
}

bool PlayerPrefsExtend::SetFloatArray(std::string_view key, const std::vector<float>& floatArray) {
  return StoreJoined(key, floatArray, kSeparator, [](float v) { return engine::FormatFloat(v); });
}

bool PlayerPrefsExtend::SetBoolArray(std::string_view key, const std::vector<bool>& boolArray) {
  return StoreJoined(key, boolArray, kSeparator, [](bool v) { return std::string(v ? "True" : "False"); });
}

bool PlayerPrefsExtend::SetVector3(std::string_view key, const engine::Vector3& vector) {
  // Stored exactly like a float array of three, so GetFloatArray can read the same key.
  return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

bool PlayerPrefsExtend::SetStringArray(std::string_view key, char separator,
                                       const std::vector<std::string>& stringArray) {
  return StoreJoined(key, stringArray, separator, [](const std::string& v) { return v; });
}

bool PlayerPrefsExtend::SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
  // Must use the same separator as the GetStringArray overloads that take none, or the elements
  // would not come back apart.
  return SetStringArray(key, kTextSeparator, stringArray);
}

std::optional<std::vector<int>> PlayerPrefsExtend::GetIntArray(std::string_view key) {
  return ReadSplit<int>(key, ParseIntPiece);
}

std::optional<std::vector<int>> PlayerPrefsExtend::GetIntArray(std::string_view key, int defaultValue,
                                                               int defaultSize) {
  return ReadOrDefault<int>(key, defaultValue, defaultSize, ParseIntPiece);
}

std::optional<std::vector<float>> PlayerPrefsExtend::GetFloatArray(std::string_view key) {
  return ReadSplit<float>(key, ParseFloatPiece);
}

std::optional<std::vector<float>> PlayerPrefsExtend::GetFloatArray(std::string_view key, float defaultValue,
                                                                   int defaultSize) {
  return ReadOrDefault<float>(key, defaultValue, defaultSize, ParseFloatPiece);
}

std::optional<std::vector<bool>> PlayerPrefsExtend::GetBoolArray(std::string_view key) {
  return ReadSplit<bool>(key, ParseBoolPiece);
}

std::optional<std::vector<bool>> PlayerPrefsExtend::GetBoolArray(std::string_view key, bool defaultValue,
                                                                 int defaultSize) {
  return ReadOrDefault<bool>(key, defaultValue, defaultSize, ParseBoolPiece);
}

engine::Vector3 PlayerPrefsExtend::GetVector3(std::string_view key) {
  auto floats = GetFloatArray(key);
  // The optional is tested before its size is read; extra floats are ignored, so "1|2|3|4" gives
  // (1, 2, 3).
  if (!floats || floats->size() < 3) return engine::Vector3(0, 0, 0);
  return engine::Vector3((*floats)[0], (*floats)[1], (*floats)[2]);
}

std::vector<std::string> PlayerPrefsExtend::GetStringArray(std::string_view key, char separator) {
  if (!engine::Prefs::HasKey(key)) return {};
  return engine::Split(engine::Prefs::GetString(key), separator);
}

std::vector<std::string> PlayerPrefsExtend::GetStringArray(std::string_view key) {
  return GetStringArray(key, kTextSeparator);
}

std::vector<std::string> PlayerPrefsExtend::GetStringArray(std::string_view key, char separator,
                                                           const std::string& defaultValue, int defaultSize) {
  // A stored text is split whatever its number of pieces, so the result can be shorter or longer
  // than defaultSize.
  if (engine::Prefs::HasKey(key)) return GetStringArray(key, separator);
  return std::vector<std::string>(static_cast<size_t>(std::max(defaultSize, 0)), defaultValue);
}

std::vector<std::string> PlayerPrefsExtend::GetStringArray(std::string_view key, const std::string& defaultValue,
                                                           int defaultSize) {
  return GetStringArray(key, kTextSeparator, defaultValue, defaultSize);
}
