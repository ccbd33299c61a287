/*
 * Computes spans and moments as counts of ticks and leaves the calendar to std::chrono. A moment
 * becomes a date by dividing its ticks into whole days from the first day of year 1, and a date
 * becomes a moment the other way round, so both directions must share FIRST_DAY as day zero.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <chrono>

#include "base/Error.h"
#include "base/Format.h"
#include "base/Math.h"

namespace zt {

namespace {

namespace chrono = std::chrono;

constexpr int MAX_YEAR = 9999;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

TimeSpan NearestSpan(double ticks) { return TimeSpan(ToInt64(std::round(ticks))); }
// The division rounds down to the day only because a DateTime's ticks are never negative.
chrono::sys_days DayOf(int64_t ticks) { return FIRST_DAY + chrono::days(ticks / TimeSpan::TICKS_PER_DAY); }
chrono::year_month_day CalendarDate(int64_t ticks) { return DayOf(ticks); }

} // namespace

// Parts may exceed their usual ranges: 90 minutes make an hour and a half.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return NearestSpan(milliseconds * TICKS_PER_MILLISECOND); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return NearestSpan(seconds * TICKS_PER_SECOND); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return NearestSpan(minutes * TICKS_PER_MINUTE); }
TimeSpan TimeSpan::FromHours(double hours) { return NearestSpan(hours * TICKS_PER_HOUR); }
TimeSpan TimeSpan::FromDays(double days) { return NearestSpan(days * TICKS_PER_DAY); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only when both signs agree, so either sign tells which end was passed.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) return other._ticks < 0 ? MinValue() : MaxValue();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    // Taking away a negative span can overflow only upwards. Negation relies on this: Zero minus
    // MinValue gives MaxValue.
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) return other._ticks < 0 ? MaxValue() : MinValue();
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator*(double factor) const { return NearestSpan(static_cast<double>(_ticks) * factor); }
TimeSpan TimeSpan::operator/(double divisor) const { return NearestSpan(static_cast<double>(_ticks) / divisor); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    bool isTime = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    // DaysInMonth gives 0 for a bad year or month, so the test of the day rejects those too.
    if (!isTime || day < 1 || day > DaysInMonth(year, month)) {
        throw Error(ErrorKind::OutOfRange, Format("There is no date {0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", year,
                                                  month, day, hour, minute, second));
    }
    chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - FIRST_DAY;
    _ticks = days.count() * TimeSpan::TICKS_PER_DAY + TimeSpan(hour, minute, second).Ticks();
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > MAX_YEAR || month < 1 || month > 12) return 0;
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return int(CalendarDate(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CalendarDate(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CalendarDate(_ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(_ticks)).c_encoding()); }

DateTime DateTime::AddMonths(int64_t months) const {
    constexpr int END = (MAX_YEAR + 1) * 12;
    // Months are counted from year 0, so January of year 1 is 12. The clamp makes the cast and the
    // sum fit an int, and still lets any date pass either end.
    int index = Year() * 12 + Month() - 1 + static_cast<int>(Clamp(months, -END, END));
    if (index < 12) return MinValue();
    if (index >= END) return MaxValue();
    int year = index / 12, month = index % 12 + 1;
    // 31 January 2026 plus one month has index 24313, which is month 2 of 2026, and the day drops
    // to 28.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

} // namespace zt
