#pragma once
// Number and text forms as the platform gives them to game code: invariant ("." decimal point,
// no locale), floats in the shortest form that reads back to the same value, and strict parsing
// where anything that is not wholly a number is a failure (nullopt), never a partial read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Shortest text that reads back to exactly v: 1.5 -> "1.5", 0.1f -> "0.1", 3 -> "3", -0 -> "-0".
// Plain positional digits unless |v| < 1e-5 or |v| >= 1e15, which use "1E-07", "1.5E+20".
// NaN -> "NaN", infinities -> "Infinity", "-Infinity".
std::string FormatFloat(float v);
std::string FormatDouble(double v);

// Decimal integer with at least minDigits digits, zero-padded after the sign: (5, 2) -> "05",
// (-5, 3) -> "-005".
std::string FormatInt(long long v, int minDigits = 1);
// Decimal integer with "," between groups of three digits: 1234567 -> "1,234,567", -1234 -> "-1,234".
std::string FormatGrouped(long long v);

// Optional surrounding ASCII whitespace, optional sign, decimal digits; out of range -> nullopt.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseInt64(std::string_view text);

// Optional surrounding ASCII whitespace and sign, digits with an optional "." and fraction
// (either side of the point may be empty, not both), optional exponent. "NaN", "inf", "0x10",
// "1,5" and "" fail; so do values beyond the type's range. Values too small to hold read as 0.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "true" / "false" in any letter case, surrounding whitespace allowed.
std::optional<bool> ParseBool(std::string_view text);

// ASCII-only helpers; other bytes (UTF-8) pass through unchanged.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Trim(std::string_view text);  // ASCII whitespace at both ends
// Every part between separators, empty ones included: "a,,b" -> {"a", "", "b"}; "" -> {""}.
std::vector<std::string> Split(std::string_view text, char separator);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
// Every occurrence of from, left to right; an empty from changes nothing.
std::string Replace(std::string text, std::string_view from, std::string_view to);

}  // namespace engine
