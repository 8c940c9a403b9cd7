#pragma once
// Arrays of ints, floats, bools and texts, and 3D vectors, each kept as one text preference.
// Numbers and bools are joined with "|"; texts with a separator character of the caller's
// choice (a line feed by default), without escaping: a text holding the separator reads back
// as several elements.
//
// A number or bool read whose stored text has a piece that does not convert (an empty piece,
// "yes" in a bool array) fails: it returns nullopt, and callers fall back to their defaults.
// An absent key is not a failure: it reads as an empty array (or the given default). Reads
// never write.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"

class PlayerPrefsExtend {
 public:
  // False for an empty array (nothing stored); true once the text form is stored.
  static bool SetIntArray(std::string_view key, const std::vector<int>& intArray);
  static bool SetFloatArray(std::string_view key, const std::vector<float>& floatArray);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray);
  static bool SetVector3(std::string_view key, const engine::Vector3& vector);
  static bool SetStringArray(std::string_view key, char separator, const std::vector<std::string>& stringArray);
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);

  static std::optional<std::vector<int>> GetIntArray(std::string_view key);
  // defaultSize copies of defaultValue when the key is absent (none for a size of 0 or less).
  static std::optional<std::vector<int>> GetIntArray(std::string_view key, int defaultValue, int defaultSize);
  static std::optional<std::vector<float>> GetFloatArray(std::string_view key);
  static std::optional<std::vector<float>> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
  // Pieces read "True" or "False" in any letter case.
  static std::optional<std::vector<bool>> GetBoolArray(std::string_view key);
  static std::optional<std::vector<bool>> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
  // The first three floats; the zero vector when there are fewer or the read fails.
  static engine::Vector3 GetVector3(std::string_view key);

  // Text reads cannot fail: every piece is a text, empty ones kept.
  static std::vector<std::string> GetStringArray(std::string_view key, char separator);
  static std::vector<std::string> GetStringArray(std::string_view key);
  static std::vector<std::string> GetStringArray(std::string_view key, char separator,
                                                 const std::string& defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue,
                                                 int defaultSize);

  static constexpr char kSeparator = '|';
  static constexpr char kTextSeparator = '\n';
};
