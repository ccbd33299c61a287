/*
 * Checks number and duration texts, the tolerance comparison and the assignment of users to
 * cohorts on fixed inputs, without an engine.
 */
#include <gtest/gtest.h>

#include "game/core/CalcUtils.h"
#include "game/core/CohortControl.h"

namespace zt {
namespace {

TEST(CalcUtilsTest, FormatsNumbersWithSuffixes) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // The suffix is chosen before rounding, so 999,999 reads 1000K and not 1M. With a suffix one
    // decimal appears whatever the argument says: 1500 with 0 decimals is 1.5K.
    const Case cases[] = {{0.5f, 2, "0.5"},      {-1500.4f, 0, "-1500"},   {12.34f, 1, "12.3"},
                          {12.5f, 0, "13"},      {999.999f, 2, "1000"},    {1000, 2, "1K"},
                          {1500, 0, "1.5K"},     {999'999, 2, "1000K"},    {1'234'567, 2, "1.2M"},
                          {2.5e15f, 2, "2.5aa"}, {INFINITY, 2, "Infinity"}};
    for (const Case& c : cases) EXPECT_EQ(CalcUtils::FormatNumber(c.value, c.decimals), c.text);
    EXPECT_THROW(CalcUtils::FormatNumber(1, -1), Error);
}

TEST(CalcUtilsTest, FormatsTheFirstTwoUnitsOfADuration) {
    // Units that are zero are skipped: 86,460 seconds are a day and a minute, so the hours drop
    // out.
    const std::pair<float, const char*> cases[] = {{3725, "1h 2m "}, {86'460, "1d 1m "}, {3600, "1h "},  {900, "15m "},
                                                   {0, ""},          {-5, ""},           {INFINITY, ""}, {NAN, ""}};
    for (auto [seconds, text] : cases) EXPECT_EQ(CalcUtils::FormatTime(seconds), text);
    EXPECT_EQ(CalcUtils::FormatTime(TimeSpan(1, 2, 0, 0), true), "1 day 2 hours");
    EXPECT_EQ(CalcUtils::FormatTime(TimeSpan(2, 5, 0), true), "2 hours5 minutes");
}

TEST(CalcUtilsTest, ComparesWithinATolerance) {
    EXPECT_TRUE(CalcUtils::NearlyEqualPercent(100, 101, 1, 0, 10));
    EXPECT_FALSE(CalcUtils::NearlyEqualPercent(0, 0.5f, 1, 0.1f, 10));
    // One percent of 10,000 would allow 100, but the last argument caps the tolerance at 10, and
    // the difference is 11.
    EXPECT_FALSE(CalcUtils::NearlyEqualPercent(10'000, 10'011, 1, 0, 10));
}

// The bytes are read lowest first, giving 0xbf1678ba, or 3,205,920,954, and so bucket 954.
TEST(CohortControlTest, BucketsAreTheDigestsFirstFourBytes) {
    // The SHA-256 of "abc" begins ba 78 16 bf.
    EXPECT_EQ(CohortControl::StableBucket("abc"), static_cast<int>(0xbf1678bau % 10'000));
    int chosen = 0;
    // Five percent of 4000 is 200, and an even spread deviates by about 14, so 50 leaves ample
    // room.
    for (int user = 0; user < 4000; ++user) chosen += CohortControl::IsInCohort(ToText(user), "ShouldRecord", 5, "v1");
    EXPECT_NEAR(chosen, 200, 50);
}

} // namespace

} // namespace zt
