/*
 * Does calendar arithmetic by turning dates into day or millisecond counts from 0001-01-01 and
 * back, with the same leap year rule applied to all years. Arithmetic goes through
 * FromTotalMilliseconds, which holds results within years 1 to 9999. ParseIso and Format convert
 * to and from text. Calendar::Now picks its source in order: the test function, the base date plus
 * unscaled game time, then the local wall clock; the state behind that choice is guarded by one
 * mutex.
 */
#include "engine/core/Calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "engine/core/Clock.h"
#include "engine/core/TextForm.h"

namespace engine {
namespace {

constexpr long long kMsPerDay = 86400000LL;
constexpr long long kDaysPer400Years = 146097;
constexpr long long kDaysPer100Years = 36524;
constexpr long long kDaysPer4Years = 1461;

// Counts whole years before this one, adding a day per leap year: for 2001 that is 2000 * 365 +
// 500 - 20 + 5 = 730485. Year 1 gives 0.
long long DaysBeforeYear(int year) {
  long long y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

// The month must be 1 to 12, as it indexes the table unchecked. The leap day counts from March on:
// 60 days precede March 2024, 59 precede March 2023.
int DaysBeforeMonth(int year, int month) {
  static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int days = kCumulative[month - 1];
  if (month > 2 && DateTime::IsLeapYear(year)) ++days;
  return days;
}

const long long kMaxDays = DaysBeforeYear(10000) - 1;  // 9999-12-31
const long long kMaxMs = (kMaxDays + 1) * kMsPerDay - 1;

// Needs exactly count digits, with no sign or spaces. On failure neither pos nor out changes.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  out = value;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

std::mutex& StateMutex() {
  static std::mutex mutex;
  return mutex;
}

struct CalendarState {
  std::optional<DateTime> base;
  std::function<DateTime()> testNow;
};

// Callers hold StateMutex while they touch the returned object.
CalendarState& State() {
  static CalendarState state;
  return state;
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// An invalid month gives 0, so IsValid rejects every day in it and the table is never read out of
// range.
int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
         minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

std::string DateTime::ToIsoDate() const { return Format("yyyy-MM-dd"); }
std::string DateTime::ToIsoDateTime() const { return Format("yyyy-MM-dd'T'HH:mm:ss"); }

// Accepts a date alone, or one followed by T with hours and minutes, then optional seconds, then
// an optional fraction. Anything left over, such as a zone suffix, fails the whole parse.
std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  DateTime dt;
  size_t pos = 0;
  if (!ReadDigits(text, pos, 4, dt.year) || !Expect(text, pos, '-') ||
      !ReadDigits(text, pos, 2, dt.month) || !Expect(text, pos, '-') ||
      !ReadDigits(text, pos, 2, dt.day)) {
    return std::nullopt;
  }
  if (pos < text.size()) {
    if (!Expect(text, pos, 'T') || !ReadDigits(text, pos, 2, dt.hour) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, dt.minute)) {
      return std::nullopt;
    }
    if (pos < text.size()) {
      if (!Expect(text, pos, ':') || !ReadDigits(text, pos, 2, dt.second)) return std::nullopt;
      if (pos < text.size()) {
        if (!Expect(text, pos, '.')) return std::nullopt;
        size_t start = pos;
        int ms = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
          // Past the millisecond the digits are dropped, not rounded.
          if (pos - start < 3) ms = ms * 10 + (text[pos] - '0');
          ++pos;
        }
        if (pos == start || pos != text.size()) return std::nullopt;
        // Scales a short fraction up to milliseconds: ".5" reads as 5 and becomes 500. With three
        // or more digits the loop does not run.
        for (size_t n = pos - start; n < 3; ++n) ms *= 10;
        dt.millisecond = ms;
      }
    }
  }
  // The digits may still name an impossible date such as 2023-02-29, so the ranges are checked
  // last.
  if (!dt.IsValid()) return std::nullopt;
  return dt;
}

// Walks the pattern in runs of one repeated character, and the run length selects the form of the
// field. Characters with no meaning here are copied as they are; a backslash or single quotes make
// letters literal.
std::string DateTime::Format(std::string_view pattern) const {
  std::string out;
  // Midnight and noon both show as 12 on the 12-hour clock, and 13 shows as 1.
  int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '\\') {
      // A backslash at the very end has nothing to escape and is dropped.
      if (i + 1 < pattern.size()) out += pattern[i + 1];
      i += 2;
      continue;
    }
    if (c == '\'') {
      size_t end = pattern.find('\'', i + 1);
      // An unclosed quote takes the rest of the pattern as literal text.
      if (end == std::string_view::npos) end = pattern.size();
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    auto twoOrOne = [&](int value) {
      // One letter gives the plain number, two or more its two-digit form.
      out += FormatInt(value, run >= 2 ? 2 : 1);
    };
    switch (c) {
      case 'y':
        if (run >= 3) {
          out += FormatInt(year, static_cast<int>(run));
        } else {
          out += FormatInt(year % 100, static_cast<int>(run));
        }
        break;
      case 'M': twoOrOne(month); break;
      case 'd': twoOrOne(day); break;
      case 'H': twoOrOne(hour); break;
      case 'h': twoOrOne(hour12); break;
      case 'm': twoOrOne(minute); break;
      case 's': twoOrOne(second); break;
      case 'f': {
        std::string ms = FormatInt(millisecond, 3);
        // Fractions are cut, not rounded: 45 ms is \"045\", so ff gives \"04\". Beyond three
        // letters zeros are appended.
        size_t n = run < 3 ? run : 3;
        out += ms.substr(0, n);
        if (run > 3) out.append(run - 3, '0');
        break;
      }
      case 't':
        out += run >= 2 ? (hour < 12 ? "AM" : "PM") : (hour < 12 ? "A" : "P");
        break;
      default: out.append(run, c); break;
    }
    i += run;
  }
  return out;
}

long long DateTime::DaysSinceEpoch() const {
  return DaysBeforeYear(year) + DaysBeforeMonth(year, month) + (day - 1);
}

// Peels off 400, 100, 4 and 1 year blocks in turn, leaving the day within the year. Counts outside
// the supported range are clamped to its first or last day.
DateTime DateTime::FromDaysSinceEpoch(long long days) {
  if (days < 0) days = 0;
  if (days > kMaxDays) days = kMaxDays;
  long long n = days;
  long long n400 = n / kDaysPer400Years;
  n %= kDaysPer400Years;
  long long n100 = n / kDaysPer100Years;
  // The last century of a cycle is a day longer than the divisor, so day 146096 divides to 4.
  // Keeping it at 3 leaves that day in year 400, as 31 December, instead of starting year 401.
  if (n100 == 4) n100 = 3;  // the last day of a 400-year cycle
  n -= n100 * kDaysPer100Years;
  long long n4 = n / kDaysPer4Years;
  n %= kDaysPer4Years;
  long long n1 = n / 365;
  // Likewise day 1460 divides to 4; held at 3 it leaves day 365 of year 4, its 31 December.
  if (n1 == 4) n1 = 3;  // the last day of a leap year
  n -= n1 * 365;
  DateTime dt;
  dt.year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  int dayOfYear = static_cast<int>(n);
  dt.month = 1;
  while (dt.month < 12 && DaysBeforeMonth(dt.year, dt.month + 1) <= dayOfYear) ++dt.month;
  // dayOfYear counts from 0. Day 59 is 1 March in a common year, where 59 days precede March, but
  // 29 February in a leap year, where 60 do.
  dt.day = dayOfYear - DaysBeforeMonth(dt.year, dt.month) + 1;
  return dt;
}

long long DateTime::TotalMilliseconds() const {
  return DaysSinceEpoch() * kMsPerDay + hour * 3600000LL + minute * 60000LL + second * 1000LL +
         millisecond;
}

DateTime DateTime::FromTotalMilliseconds(long long ms) {
  if (ms < 0) ms = 0;
  if (ms > kMaxMs) ms = kMaxMs;
  DateTime dt = FromDaysSinceEpoch(ms / kMsPerDay);
  long long rest = ms % kMsPerDay;
  dt.hour = static_cast<int>(rest / 3600000);
  dt.minute = static_cast<int>(rest / 60000 % 60);
  dt.second = static_cast<int>(rest / 1000 % 60);
  dt.millisecond = static_cast<int>(rest % 1000);
  return dt;
}

DateTime DateTime::AddSeconds(double seconds) const {
  // NaN would pass both range tests below, and converting it to an integer is undefined.
  if (std::isnan(seconds)) return *this;
  double delta = std::round(seconds * 1000.0);
  // The range is tested in floating point first, so huge or infinite offsets are clamped before
  // the integer conversion could overflow. The final sum uses integers.
  double total = static_cast<double>(TotalMilliseconds()) + delta;
  if (total <= 0) return FromTotalMilliseconds(0);
  if (total >= static_cast<double>(kMaxMs)) return FromTotalMilliseconds(kMaxMs);
  return FromTotalMilliseconds(TotalMilliseconds() + static_cast<long long>(delta));
}

DateTime DateTime::AddDays(int days) const {
  // kMsPerDay is long long, so the product is computed in 64 bits and cannot overflow for any
  // 32-bit count.
  return FromTotalMilliseconds(TotalMilliseconds() + days * kMsPerDay);
}

DateTime DateTime::Date() const { return DateTime{year, month, day}; }

// Sunday is 0 and Saturday 6: day 0 gives 1, Monday, and day 6 gives 0.
int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((DaysSinceEpoch() + 1) % 7);
}

// Counts from 1, so 31 December is 365, or 366 in a leap year.
int DateTime::DayOfYear() const { return DaysBeforeMonth(year, month) + day; }

// Negative when other is the later one. The subtraction is done in whole milliseconds, before any
// floating point.
double DateTime::SecondsSince(const DateTime& other) const {
  return static_cast<double>(TotalMilliseconds() - other.TotalMilliseconds()) / 1000.0;
}

DateTime Calendar::Now() {
  std::function<DateTime()> testNow;
  std::optional<DateTime> base;
  {
    // The settings are copied under the lock and used after it is released. A test function may
    // therefore call SetBase or Now itself; the mutex is not recursive and would deadlock if still
    // held.
    std::lock_guard lock(StateMutex());
    testNow = State().testNow;
    base = State().base;
  }
  if (testNow) return testNow();
  // The base stands for the moment when unscaled time was zero, not for the moment SetBase was
  // called: at 90 seconds, a base of 12:00:00 reads 12:01:30.
  if (base) return base->AddSeconds(Time::unscaledTimeAsDouble());
  return WallClockNow();
}

void Calendar::SetBase(DateTime base) {
  std::lock_guard lock(StateMutex());
  State().base = base;
}

void Calendar::ClearBase() {
  std::lock_guard lock(StateMutex());
  State().base.reset();
}

bool Calendar::HasBase() {
  std::lock_guard lock(StateMutex());
  return State().base.has_value();
}

void Calendar::SetNowForTests(std::function<DateTime()> now) {
  std::lock_guard lock(StateMutex());
  State().testNow = std::move(now);
}

DateTime Calendar::WallClockNow() {
  auto now = std::chrono::system_clock::now();
  auto sinceEpoch = now.time_since_epoch();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  long long ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
  // A clock before the system epoch leaves a negative remainder; -1 becomes 999.
  if (ms < 0) ms += 1000;
  DateTime dt;
  dt.year = local.tm_year + 1900;
  dt.month = local.tm_mon + 1;
  dt.day = local.tm_mday;
  dt.hour = local.tm_hour;
  dt.minute = local.tm_min;
  // The C library may report 60 here, which IsValid would reject.
  dt.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second
  dt.millisecond = static_cast<int>(ms);
  return dt;
}

}  // namespace engine
