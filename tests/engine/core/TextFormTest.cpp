/*
 * Checks the conversions between numbers and text, and the small string helpers. Formatting must
 * give the shortest text that reads back to the same value, and the parsers must answer nullopt
 * for whatever is not wholly a number of their kind. The round-trip tests tie the two halves
 * together by feeding formatted text to the parser.
 */
#include "engine/core/TextForm.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The switch to an exponent depends on size: 1e-5 and 1e14 are still written out, while -2.5e-6
// and 1e15 are not. The exponent carries a sign and at least two digits, so 1e-7 gives "1E-07".
TEST(FormatFloat, ShortestPositionalForms) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {1.5f, "1.5"},           {0.1f, "0.1"},
      {3.0f, "3"},             {-0.0f, "-0"},
      {0.0f, "0"},             {100.0f, "100"},
      {-2.25f, "-2.25"},       {0.3f, "0.3"},
      {123456.7f, "123456.7"}, {16777216.0f, "16777216"},
      {1e-5f, "0.00001"},      {0.000123f, "0.000123"},
      {1e14f, "100000000000000"},
      {1e-7f, "1E-07"},        {-2.5e-6f, "-2.5E-06"},
      {1e15f, "1E+15"},        {1.5e20f, "1.5E+20"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {kInf, "Infinity"},      {-kInf, "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.text;
}

TEST(FormatFloat, ReadsBackToTheSameBits) {
  // A stride through every bit pattern covers denormals, both signs and all exponents.
  for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 0x10001u * 7u) {
    // The counter has 64 bits because a 32-bit one could never exceed 0xFFFFFFFF and the loop
    // would not end. The step is 458759, which gives about 9,360 patterns.
    float v = std::bit_cast<float>(static_cast<uint32_t>(bits));
    // ParseFloat refuses the words written for these values, so they cannot make the round trip.
    if (std::isnan(v) || std::isinf(v)) continue;
    std::string text = FormatFloat(v);
    std::optional<float> back = ParseFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Bits are compared because == holds between 0 and -0.
    ASSERT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(v)) << text;
  }
}

TEST(FormatDouble, ShortestFormsReadBack) {
  EXPECT_EQ(FormatDouble(0.1), "0.1");
  EXPECT_EQ(FormatDouble(1.0 / 3.0), "0.3333333333333333");
  EXPECT_EQ(FormatDouble(2.0), "2");
  EXPECT_EQ(FormatDouble(1e300), "1E+300");
  EXPECT_EQ(FormatDouble(-1.25e-10), "-1.25E-10");
  // 5e-324 and 1.7976931348623157e308 are the smallest and largest positive doubles, where a lost
  // digit would show first.
  for (double v : {0.1, 1.0 / 3.0, 123456789.123, 5e-324, 1.7976931348623157e308, -0.007}) {
    EXPECT_EQ(ParseDouble(FormatDouble(v)), v) << FormatDouble(v);
  }
}

TEST(FormatGrouped, PutsACommaBetweenGroupsOfThreeDigitsAfterTheSign) {
  // -999 and -123456 have digit counts divisible by three, so a comma placed without regard to the
  // sign would give "-,999".
  const std::pair<long long, const char*> cases[] = {{0, "0"},          {999, "999"},      {1000, "1,000"},
                                                     {-999, "-999"},    {-1000, "-1,000"}, {1234567, "1,234,567"},
                                                     {-123456, "-123,456"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(FormatGrouped(v), text) << v;
}

// The width is a minimum and counts digits only: -5 at width 3 becomes "-005", and 123 at width 2
// is not cut.
TEST(FormatInt, PadsDigitsAfterTheSign) {
  EXPECT_EQ(FormatInt(5, 2), "05");
  EXPECT_EQ(FormatInt(12, 2), "12");
  EXPECT_EQ(FormatInt(123, 2), "123");
  EXPECT_EQ(FormatInt(-5, 3), "-005");
  EXPECT_EQ(FormatInt(0, 1), "0");
  // The smallest long long has no positive counterpart, so its digits cannot be had by simply
  // negating it.
  EXPECT_EQ(FormatInt(std::numeric_limits<long long>::min(), 1), "-9223372036854775808");
}

// Blanks around the number, one sign and leading zeros are accepted. A value out of range gives
// nullopt, not the nearest limit; the twenty nines would overflow a 64-bit integer as well.
TEST(ParseInt, AcceptsOnlyWholeDecimalIntegersInRange) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"-42", -42},
      {"+7", 7},
      {"  12\t\n", 12},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"١٢", std::nullopt},  // non-ASCII digits
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseInt64, CoversTheWiderRange) {
  EXPECT_EQ(ParseInt64("2147483648"), 2147483648LL);
  EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<long long>::min());
  EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<long long>::max());
  EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseInt64("1.5"), std::nullopt);
}

// A digit is needed on at least one side of the point, and after an exponent mark. Too small a
// number reads as zero, while too large a one is refused.
TEST(ParseFloat, AcceptsDecimalNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  const Case cases[] = {
      {"1.5", 1.5f},
      {"-1.5", -1.5f},
      {"+2", 2.0f},
      {" 0.1 ", 0.1f},
      {"3", 3.0f},
      {".5", 0.5f},
      {"-.25", -0.25f},
      {"5.", 5.0f},
      {"1e3", 1000.0f},
      {"1E-2", 0.01f},
      {"2.5e+1", 25.0f},
      {"1e-50", 0.0f},  // too small to hold reads as zero
      {"3.4028235E+38", std::numeric_limits<float>::max()},
      {"", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1,5", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"Infinity", std::nullopt},
      {"NaN", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1.5f", std::nullopt},
      {"- 1", std::nullopt},
      {"1e39", std::nullopt},  // beyond float range
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
  // The sign is asked for separately, as comparing with 0 would pass for either zero.
  EXPECT_TRUE(std::signbit(*ParseFloat("-0")));
  // The text refused as a float is well within a double's range; the limit belongs to the type
  // being read.
  EXPECT_EQ(ParseDouble("1e39"), 1e39);
  EXPECT_EQ(ParseDouble("1e309"), std::nullopt);
}

TEST(ParseBool, TrueOrFalseInAnyCase) {
  EXPECT_EQ(ParseBool("true"), true);
  EXPECT_EQ(ParseBool("False"), false);
  EXPECT_EQ(ParseBool(" TRUE\n"), true);
  for (const char* bad : {"", "1", "0", "yes", "tru", "true!", "t rue"}) {
    EXPECT_EQ(ParseBool(bad), std::nullopt) << bad;
  }
}

// The number of parts is the number of separators plus one, so empty text gives one empty part,
// not none.
TEST(TextHelpers, SplitKeepsEmptyParts) {
  EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
  EXPECT_EQ(Split("a,", ','), (std::vector<std::string>{"a", ""}));
}

TEST(TextHelpers, CaseTrimReplace) {
  EXPECT_EQ(ToLower("Main Camera"), "main camera");
  // Only ASCII letters change case; the bytes of é pass through untouched.
  EXPECT_EQ(ToUpper("abc-é"), "ABC-é");
  EXPECT_EQ(Trim("\t x y \r\n"), "x y");
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");  // replaced text is not scanned again
  EXPECT_EQ(Replace("a.b.c", ".", ""), "abc");
  // An empty search text matches nothing, and the input comes back unchanged.
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_TRUE(StartsWith("Level12", "Level"));
  EXPECT_FALSE(EndsWith("Level12", "Level"));
}

}  // namespace
}  // namespace engine
