#pragma once
// Local calendar dates and times (proleptic Gregorian, years 1-9999, no time zone), and the
// calendar clock the game reads. Headless runs put the clock on game time so that they repeat.
#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int millisecond = 0;

  static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       int millisecond = 0) {
    return DateTime{year, month, day, hour, minute, second, millisecond};
  }

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1-12
  bool IsValid() const;

  std::string ToIsoDate() const;      // "2026-12-26"
  std::string ToIsoDateTime() const;  // "2026-12-26T07:44:23"
  // "2026-12-26", "2026-12-26T07:44", "2026-12-26T07:44:23" or with a fraction ".5", ".250".
  // Ranges are checked (Feb 29 only in leap years); anything else fails.
  static std::optional<DateTime> ParseIso(std::string_view text);

  // Tokens: yyyy, yy, MM, M, dd, d, HH, H, hh, h (12-hour), mm, m, ss, s, fff, tt (AM/PM).
  // Other characters stand as they are; '...' quotes a literal and \ escapes one character.
  std::string Format(std::string_view pattern) const;

  // New values, clamped to 0001-01-01 .. 9999-12-31 23:59:59.999. Seconds round to the
  // millisecond.
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const;
  DateTime Date() const;  // midnight of the same day

  int DayOfWeek() const;             // 0 = Sunday .. 6 = Saturday
  int DayOfYear() const;             // 1-based
  long long DaysSinceEpoch() const;  // 0001-01-01 is day 0
  static DateTime FromDaysSinceEpoch(long long days);
  // Milliseconds since 0001-01-01T00:00:00, and back.
  long long TotalMilliseconds() const;
  static DateTime FromTotalMilliseconds(long long ms);
  // this - other, in seconds.
  double SecondsSince(const DateTime& other) const;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Calendar {
 public:
  // The local calendar clock: the wall clock, unless a base or a test override is set.
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }

  // From now on Now() = base + Time::unscaledTimeAsDouble() seconds.
  static void SetBase(DateTime base);
  static void ClearBase();
  static bool HasBase();

  // Overrides the wall clock and the base; an empty function restores them.
  static void SetNowForTests(std::function<DateTime()> now);

  // The wall clock in local time, whatever is set.
  static DateTime WallClockNow();
};

}  // namespace engine
