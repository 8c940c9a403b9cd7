/*
 * Converts numbers, booleans and strings to and from text by fixed ASCII rules, whatever the
 * locale. Real numbers are written by rearranging the shortest digits that to_chars finds. The
 * number parsers trim the text and check its form themselves before from_chars works out the
 * value, so trailing characters give nullopt and not a partial result.
 */
#include "engine/core/TextForm.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimView(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Lays out the shortest round-trip digits that to_chars gives in scientific form
// ("-1.5e+00") as positional text, or as "1.5E+20" for very large or small magnitudes.
template <typename T>
std::string FormatShortest(T v) {
  // These must go first: to_chars writes them without the 'e' that the code below splits at.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";

  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));

  bool negative = false;
  if (!sci.empty() && sci.front() == '-') {
    negative = true;
    sci.remove_prefix(1);
  }
  size_t ePos = sci.find('e');
  // The digits without their point: "-1.5e+00" gives "15" with exponent 0, the point belonging
  // after the first digit.
  std::string digits;
  for (char c : sci.substr(0, ePos)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::string_view expText = sci.substr(ePos + 1);
  // from_chars reads a minus but refuses a leading plus.
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

  std::string out = negative ? "-" : "";
  bool zero = digits == "0";
  // Exponents -5 to 14 are written positionally: 1e-5 gives "0.00001" and 1e-6 gives "1E-06",
  // while 1e15 gives "1E+15". Negative zero keeps its sign and gives "-0".
  if (!zero && (exponent < -5 || exponent >= 15)) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int e = exponent < 0 ? -exponent : exponent;
    if (e < 10) out += '0';
    out += std::to_string(e);
    return out;
  }
  if (exponent < 0) {
    out += "0.";
    // For 0.0015 the digits are "15" and the exponent -3, so two zeros go between the point and
    // the digits.
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  size_t intLen = static_cast<size_t>(exponent) + 1;
  // For 1500 the digits "15" are padded to four places; for 12.5 the digits "125" are split after
  // the second.
  if (digits.size() <= intLen) {
    out += digits;
    out.append(intLen - digits.size(), '0');
  } else {
    out.append(digits, 0, intLen);
    out += '.';
    out.append(digits, intLen, std::string::npos);
  }
  return out;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
  text = TrimView(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Refuses a second sign, inner blanks and grouping commas, so output of FormatGrouped with a
  // comma in it does not parse.
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
  }
  // Read the magnitude unsigned so the most negative value parses too.
  using U = std::make_unsigned_t<T>;
  U magnitude = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  constexpr U maxPositive = static_cast<U>(std::numeric_limits<T>::max());
  if (negative) {
    if (magnitude > maxPositive + 1) return std::nullopt;
    // For 32 bits this is "-2147483648", whose magnitude is one more than the largest positive
    // value, so it cannot be made by negating a T.
    if (magnitude == maxPositive + 1) return std::numeric_limits<T>::min();
    return -static_cast<T>(magnitude);
  }
  if (magnitude > maxPositive) return std::nullopt;
  return static_cast<T>(magnitude);
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
  text = TrimView(text);
  std::string clean;
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    // Only a minus is copied, because from_chars does not accept a leading plus.
    if (negative) clean += '-';
    ++i;
  }
  size_t intStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  std::string_view intDigits = text.substr(intStart, i - intStart);
  std::string_view fracDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    size_t fracStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    fracDigits = text.substr(fracStart, i - fracStart);
  }
  // One side of the point is enough: "5." and ".5" pass, "." does not. "NaN" and "Infinity" have
  // no digits and stop here, so those outputs of FormatFloat do not parse back.
  if (intDigits.empty() && fracDigits.empty()) return std::nullopt;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      expNegative = text[i] == '-';
      ++i;
    }
    size_t expStart = i;
    while (i < text.size() && IsDigit(text[i])) {
      // Further digits are checked but no longer added, which keeps a very long exponent from
      // overflowing while leaving it far outside the range of a double.
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    // An 'e' needs at least one digit after it: "1e" and "1e+" are refused.
    if (i == expStart) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;

  clean.append(text.substr(intStart));
  // Gives ".5" the form "0.5" and "-.5" the form "-0.5".
  if (clean.size() > 1 && clean[negative ? 1 : 0] == '.') clean.insert(negative ? 1 : 0, "0");
  T value{};
  auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value,
                             std::chars_format::general);
  if (res.ptr != clean.data() + clean.size()) return std::nullopt;
  // from_chars reports too large and too small alike and leaves value unset, so the result has to
  // be chosen here.
  if (res.ec == std::errc::result_out_of_range) {
    // Decimal order of the first significant digit tells overflow from underflow.
    long order = 0;
    size_t firstInt = intDigits.find_first_not_of('0');
    if (firstInt != std::string_view::npos) {
      // "123e400" has order 2 + 400 = 402 and is refused as an overflow.
      order = static_cast<long>(intDigits.size() - firstInt) - 1 + exponent;
    } else {
      size_t firstFrac = fracDigits.find_first_not_of('0');
      if (firstFrac == std::string_view::npos) return negative ? -T(0) : T(0);
      // "0.001e-400" has two zeros before its first digit, so order is -2 - 1 - 400 = -403 and the
      // result is zero.
      order = -static_cast<long>(firstFrac) - 1 + exponent;
    }
    if (order > 0) return std::nullopt;
    // An underflow is accepted as zero and keeps its sign.
    return negative ? -T(0) : T(0);
  }
  if (res.ec != std::errc()) return std::nullopt;
  if (std::isinf(value)) return std::nullopt;
  return value;
}

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters pass through untouched.
char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string FormatFloat(float v) { return FormatShortest(v); }
std::string FormatDouble(double v) { return FormatShortest(v); }

std::string FormatInt(long long v, int minDigits) {
  // The negation is done unsigned because the most negative long long has no positive counterpart,
  // and negating it signed would overflow.
  unsigned long long magnitude =
      v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  std::string digits = std::to_string(magnitude);
  std::string out = v < 0 ? "-" : "";
  // minDigits counts digits without the sign: -5 with 3 gives "-005".
  if (static_cast<int>(digits.size()) < minDigits) {
    out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  }
  return out + digits;
}

std::string FormatGrouped(long long v) {
  const std::string digits = FormatInt(v);
  const size_t first = v < 0 ? 1 : 0;
  std::string out = digits.substr(0, first);
  for (size_t i = first; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: -1234567 gives "-1,234,567". The
    // test against first keeps 123456 from starting with a comma.
    if (i > first && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<long long> ParseInt64(std::string_view text) { return ParseInteger<long long>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

// Takes the two words in any letter case with blanks around them; "1" or "yes" gives nullopt.
std::optional<bool> ParseBool(std::string_view text) {
  std::string lower = ToLower(TrimView(text));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerChar(c);
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperChar(c);
  return out;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

// Empty parts are kept, so there is one part more than there are separators: "a,,b" gives three,
// "a," gives two and empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t pos = text.find(separator, start);
    if (pos == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, pos - start));
    start = pos + 1;
  }
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern is found at every position, so the loop below would never end.
  if (from.empty()) return text;
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Skipping what was just inserted keeps it from being searched again: replacing "a" with "aa"
    // turns "aba" into "aabaa" and stops.
    pos += to.size();
  }
  return text;
}

}  // namespace engine
