/*
 * Checks date arithmetic, parsing and formatting on DateTime, then the Calendar that supplies the
 * current date. Calendar::Now prefers a test override, then a base date advanced by the game
 * clock's unscaled time, and falls back to the wall clock. The Calendar tests share static state,
 * so their fixture installs a clock before each test and clears everything after it.
 */
#include "engine/core/Calendar.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace engine {
namespace {

// Omitted parts are zero, so At(y, mo, d) is midnight, which lets whole dates be compared exactly.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return DateTime::Make(y, mo, d, h, mi, s, ms);
}

TEST(DateTime, IsoTextForms) {
  DateTime dt = At(2026, 12, 26, 7, 44, 23);
  EXPECT_EQ(dt.ToIsoDate(), "2026-12-26");
  EXPECT_EQ(dt.ToIsoDateTime(), "2026-12-26T07:44:23");
  EXPECT_EQ(At(5, 1, 2).ToIsoDate(), "0005-01-02");
}

TEST(DateTime, ParseIsoAcceptsDatesAndDateTimes) {
  EXPECT_EQ(DateTime::ParseIso("2026-12-26"), At(2026, 12, 26));
  EXPECT_EQ(DateTime::ParseIso("2026-12-26T07:44:23"), At(2026, 12, 26, 7, 44, 23));
  EXPECT_EQ(DateTime::ParseIso("2026-12-26T07:44"), At(2026, 12, 26, 7, 44));
  EXPECT_EQ(DateTime::ParseIso("2026-12-26T07:44:23.5"), At(2026, 12, 26, 7, 44, 23, 500));
  // Digits past the milliseconds are cut off, not rounded: .1239 gives 123.
  EXPECT_EQ(DateTime::ParseIso("2026-12-26T07:44:23.1239"), At(2026, 12, 26, 7, 44, 23, 123));
  EXPECT_EQ(DateTime::ParseIso("2024-02-29"), At(2024, 2, 29));
  EXPECT_EQ(DateTime::ParseIso("2000-02-29"), At(2000, 2, 29));
}

TEST(DateTime, ParseIsoRejectsBadFormsAndRanges) {
  // Parsing is strict about the whole text: padding, spaces, a zone suffix or a dangling T or
  // point all fail, as do hour 24, second 60 and days the month doesn't have.
  for (const char* bad :
       {"", "2026", "2026-12", "2026-1-26", "26-12-2026", "2026/12/26", " 2026-12-26",
        "2026-12-26 ", "2026-12-26T", "2026-12-26T7:44", "2026-12-26 07:44:23",
        "2026-12-26T07:44:23Z", "2026-12-26T07:44:23.", "0000-01-01", "2026-13-01",
        "2026-00-10", "2026-04-31", "2026-12-32", "2026-12-00", "2023-02-29", "1900-02-29",
        "2026-12-26T24:00:00", "2026-12-26T23:60", "2026-12-26T23:59:60"}) {
    EXPECT_EQ(DateTime::ParseIso(bad), std::nullopt) << bad;
  }
}

TEST(DateTime, FormatPatterns) {
  DateTime dt = At(2026, 3, 4, 15, 7, 9, 42);
  // Case matters: MM is the month and mm the minutes, while hh is the twelve-hour form, so 15
  // prints as 03.
  EXPECT_EQ(dt.Format("yyyy.MM.dd.hh.mm"), "2026.03.04.03.07");
  EXPECT_EQ(dt.Format("HH:mm:ss"), "15:07:09");
  EXPECT_EQ(dt.Format("d/M/yy h tt"), "4/3/26 3 PM");
  EXPECT_EQ(dt.Format("ss.fff"), "09.042");
  // Quoted text is copied literally; without the quotes the d in day would be read as a pattern.
  EXPECT_EQ(dt.Format("'day' dd"), "day 04");
  // On the twelve-hour clock both hour 0 and hour 12 print as 12, told apart only by AM and PM.
  EXPECT_EQ(At(2026, 1, 1, 0).Format("hh tt"), "12 AM");
  EXPECT_EQ(At(2026, 1, 1, 12).Format("hh tt"), "12 PM");
}

TEST(DateTime, AddDaysCrossesMonthYearAndLeapDays) {
  EXPECT_EQ(At(2026, 1, 31).AddDays(1), At(2026, 2, 1));
  EXPECT_EQ(At(2026, 12, 31, 10, 5).AddDays(1), At(2027, 1, 1, 10, 5));
  EXPECT_EQ(At(2027, 1, 1).AddDays(-1), At(2026, 12, 31));
  EXPECT_EQ(At(2024, 2, 28).AddDays(1), At(2024, 2, 29));
  EXPECT_EQ(At(2023, 2, 28).AddDays(1), At(2023, 3, 1));
  // 2100 divides by 100 but not by 400, so it has no 29 February; 2000 below does.
  EXPECT_EQ(At(2100, 2, 28).AddDays(1), At(2100, 3, 1));
  EXPECT_EQ(At(2000, 2, 28).AddDays(1), At(2000, 2, 29));
  EXPECT_EQ(At(2024, 1, 1).AddDays(366), At(2025, 1, 1));
  EXPECT_EQ(At(1, 1, 1).AddDays(-5), At(1, 1, 1));  // clamped at the first day
}

TEST(DateTime, AddSecondsCarriesIntoDays) {
  EXPECT_EQ(At(2026, 12, 31, 23, 59, 59).AddSeconds(1), At(2027, 1, 1));
  // Going back half a second borrows from the day and the month, and 2026 is no leap year, so the
  // result falls on 28 February.
  EXPECT_EQ(At(2026, 3, 1).AddSeconds(-0.5), At(2026, 2, 28, 23, 59, 59, 500));
  EXPECT_EQ(At(2026, 1, 1).AddSeconds(86400.0 * 365), At(2027, 1, 1));
}

TEST(DateTime, DayCountsAndWeekdays) {
  EXPECT_EQ(At(1, 1, 1).DaysSinceEpoch(), 0);
  EXPECT_EQ(At(1, 12, 31).DaysSinceEpoch(), 364);
  EXPECT_EQ(At(1970, 1, 1).DaysSinceEpoch(), 719162);
  EXPECT_EQ(At(1, 1, 1).DayOfWeek(), 1);        // Monday
  EXPECT_EQ(At(1970, 1, 1).DayOfWeek(), 4);     // Thursday
  EXPECT_EQ(At(2026, 12, 26).DayOfWeek(), 6);   // Saturday
  EXPECT_EQ(At(2024, 3, 3).DayOfWeek(), 0);     // Sunday
  EXPECT_EQ(At(2024, 12, 31).DayOfYear(), 366);
  // Day numbers and dates are inverse over 400-year, century and leap-year boundaries.
  for (long long n = 0; n < 800 * 366; n += 13) {
    DateTime d = DateTime::FromDaysSinceEpoch(n);
    ASSERT_TRUE(d.IsValid()) << n;
    ASSERT_EQ(d.DaysSinceEpoch(), n) << d.ToIsoDate();
  }
  // 31 December of a year divisible by 400 is the last day of a 400-year cycle, where dividing day
  // counts easily slips into the next year. The loop above stops soon after year 800, so these two
  // dates are checked separately.
  EXPECT_EQ(DateTime::FromDaysSinceEpoch(At(2000, 12, 31).DaysSinceEpoch()), At(2000, 12, 31));
  EXPECT_EQ(DateTime::FromDaysSinceEpoch(At(2400, 12, 31).DaysSinceEpoch()), At(2400, 12, 31));
}

TEST(DateTime, OrderAndDate) {
  EXPECT_LT(At(2026, 12, 26, 7), At(2026, 12, 26, 8));
  EXPECT_LT(At(2025, 12, 31, 23), At(2026, 1, 1));
  EXPECT_GT(At(2026, 2, 1), At(2026, 1, 31));
  EXPECT_EQ(At(2026, 12, 26, 7, 44, 23, 9).Date(), At(2026, 12, 26));
  EXPECT_DOUBLE_EQ(At(2026, 1, 2).SecondsSince(At(2026, 1, 1, 23)), 3600.0);
}

// Time keeps a pointer to clock_, so TearDown must reset it before the fixture and its clock are
// destroyed. The base and the override are cleared too, or they would leak into later tests.
class CalendarClock : public ::testing::Test {
 protected:
  void SetUp() override { Time::SetCurrent(&clock_); }
  void TearDown() override {
    Calendar::ClearBase();
    Calendar::SetNowForTests({});
    Time::SetCurrent(nullptr);
  }
  Clock clock_;
};

TEST_F(CalendarClock, BaseAdvancesWithUnscaledGameTime) {
  Calendar::SetBase(At(2026, 12, 31, 23, 59, 30));
  clock_.timeScale = 0;  // a paused game still moves the calendar
  EXPECT_EQ(Calendar::Now(), At(2026, 12, 31, 23, 59, 30));
  clock_.unscaledTime = 45.25;
  // 23:59:30 plus 45.25 s passes midnight and the year's end, leaving 15.25 s of the new day.
  EXPECT_EQ(Calendar::Now(), At(2027, 1, 1, 0, 0, 15, 250));
  EXPECT_EQ(Calendar::Today(), At(2027, 1, 1));
}

TEST_F(CalendarClock, TestOverrideWinsAndClears) {
  Calendar::SetBase(At(2026, 1, 1));
  Calendar::SetNowForTests([] { return At(2030, 6, 15, 12); });
  EXPECT_EQ(Calendar::Now(), At(2030, 6, 15, 12));
  // An empty function removes the override. The base shows through unchanged because the clock has
  // not advanced.
  Calendar::SetNowForTests({});
  EXPECT_EQ(Calendar::Now(), At(2026, 1, 1));
  Calendar::ClearBase();
  EXPECT_FALSE(Calendar::HasBase());
  EXPECT_TRUE(Calendar::Now().IsValid());  // the wall clock
}

}  // namespace
}  // namespace engine
