/*
 * Checks dates and time spans held as ticks of 100 nanoseconds: the calendar, the limits at both
 * ends, and reading and writing text.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "base/Error.h"

namespace zt {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
    // 719,162 days lie between the two dates, at 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::MaxValue(), DateTime::Parse("9999-12-31 23:59:59.9999999Z"));
}

TEST(DateTime, FollowsTheCalendar) {
    DateTime date = DateTime::Parse("2024-02-28T19:05:09").AddDays(1);
    EXPECT_EQ(date.ToString("d MMM yy, hh:mm tt"), "29 Feb 24, 07:05 PM");
    EXPECT_EQ(date.Date().ToString("hh:mm tt"), "12:00 AM");
    // 31 days of January and 29 of February; the weekday below counts from Sunday as 0, so 4 is
    // Thursday.
    EXPECT_EQ(date.DayOfYear(), 60);
    EXPECT_EQ(date.DayOfWeek(), 4);
    // 2025 has no 29 February, so the day is cut back to the 28th.
    EXPECT_EQ(date.AddYears(1).ToString(), "2025-02-28T19:05:09");
    EXPECT_EQ(date.AddMonths(-2).Date(), DateTime(2023, 12, 29));
    // 2100 divides by 100 but not by 400, so it is no leap year.
    EXPECT_THROW(DateTime(2100, 2, 29), Error);
}

TEST(DateTime, Saturates) {
    DateTime date(2026, 3, 10);
    EXPECT_EQ(date.AddSeconds(INFINITY), DateTime::MaxValue());
    EXPECT_EQ(date.AddYears(-3000), DateTime::MinValue());
    // The lowest span has no exact opposite, so subtracting it, like taking its Duration below,
    // must stop at the maximum.
    EXPECT_EQ(date - TimeSpan::MinValue(), DateTime::MaxValue());
    EXPECT_EQ(date.AddDays(NAN), date);
    EXPECT_EQ(DateTime(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
}

TEST(DateTime, RejectsBrokenText) {
    for (const char* text : {"", "2026-02-30", "2026-13-01", "0000-01-01", "2026-03-00", "2026-03-10T24:00:00",
                             "2026-03-10T12:00", "2026-03-10x", "99999999999-01-01"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    // Hours stop at 23 even when days are given, and a bare number or a point without digits is
    // refused.
    for (const char* text : {"", "5", "00:60:00", "1.24:00:00", "00:00:00.", "00:-1:00"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
    }
}

TEST(TimeSpan, TextReadsBack) {
    // The minus sign covers the whole span: two days and 30 seconds make -172830.
    std::pair<const char*, double> rows[] = {
        {"00:00:00", 0}, {"01:02:03", 3723}, {"-2.00:00:30", -172830}, {"00:00:01.2500000", 1.25}};
    for (auto [text, seconds] : rows) {
        EXPECT_EQ(TimeSpan::Parse(text).TotalSeconds(), seconds);
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
    }
}

} // namespace
} // namespace zt
