/*
 * Checks number conversions, SmoothDamp and FitLine at their edge cases.
 */
#include <gtest/gtest.h>

#include "base/LineFit.h"
#include "base/Math.h"

namespace zt {
namespace {

TEST(Math, ConversionsSaturate) {
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(-1e30), INT32_MIN);
    // 2 to the 63rd is one above INT64_MAX, where a plain cast would be undefined.
    EXPECT_EQ(ToInt64(0x1p63), INT64_MAX);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(Math, SmoothDampNeverPassesItsTarget) {
    float velocity = 0;
    EXPECT_NEAR(SmoothDamp(0, 10, velocity, 1, 0.5f), 10 - 20 / 2.715, 1e-5);
    velocity = 1000;
    // At this speed a step would overshoot, so it ends on the target and the velocity is cleared.
    EXPECT_EQ(SmoothDamp(9, 10, velocity, 1, 0.5f), 10);
    EXPECT_EQ(velocity, 0);
}

TEST(LineFit, MinimisesTheSquaredError) {
    LineFit line = FitLine({0, 1, 2, 3}, {1, 3, 2, 6});
    // The means are 1.5 and 3, so the slope is 7 / 5 and the intercept 3 - 1.4 * 1.5 = 0.9.
    EXPECT_NEAR(line.slope, 1.4, 1e-12);
    EXPECT_NEAR(line.intercept, 0.9, 1e-12);
    EXPECT_EQ(FitLine({0.1, 0.7, 1.9}, {0.1, 0.1, 0.1}).slope, 0);
    EXPECT_EQ(FitLine({2, 2}, {1, 3}).intercept, 2);
}

} // namespace
} // namespace zt
