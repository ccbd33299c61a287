/*
 * Checks a number type that reaches far beyond a double: exact whole numbers, normalised parts,
 * ordering, special values, rounding, and text in both directions. Random loops cover the bulk of
 * ordinary values, and chosen cases cover the limits of a double and of the exponent.
 */
#include <gtest/gtest.h>

#include "base/BigDouble.h"
#include "base/Error.h"
#include "base/Random.h"

namespace zt {
namespace {

// Both constants lie outside a double's range, which ends near 1.8e308 and 4.9e-324, so any detour
// through a double turns them into infinity or zero.
const BigDouble HUGE_NUMBER = BigDouble::FromParts(2.5, 400);
const BigDouble TINY_NUMBER = BigDouble::FromParts(2.5, -400);

BigDouble ThroughParts(BigDouble value) { return BigDouble::FromParts(value.Mantissa(), value.Exponent()); }

TEST(BigDouble, WholeNumbersStayExactThroughArithmeticAndParts) {
    Random random(1);
    for (int i = 0; i < 5000; ++i) {
        // A shift of 15 or more leaves at most 49 bits, so sums and differences stay within the 53
        // bits that a double holds exactly.
        auto a = static_cast<int64_t>(random.NextBits() >> random.Range(15, 64));
        auto b = static_cast<int64_t>(random.NextBits() >> random.Range(15, 64));
        // Floor exposes a result a hair too low by dropping a whole unit, and Ceiling below does
        // the same for one a hair too high.
        ASSERT_EQ(BigDouble::Floor(ThroughParts(a) + b).ToDouble(), a + b);
        ASSERT_EQ(BigDouble::Ceiling(a - ThroughParts(b)).ToDouble(), a - b);
    }
}

TEST(BigDouble, PartsAreTheSameAfterARoundTrip) {
    Random random(3);
    for (int i = 0; i < 5000; ++i) {
        BigDouble value = (random.NextDouble() - 0.5) * std::pow(10.0, random.Range(-30, 300));
        BigDouble back = BigDouble::FromParts(value.Mantissa(), value.Exponent());
        // Exact equality on each part: splitting a value and joining it again must not shift even
        // its last digit.
        ASSERT_EQ(back.Mantissa(), value.Mantissa());
        ASSERT_EQ(back.Exponent(), value.Exponent());
    }
}

TEST(BigDouble, PartsAreNormalised) {
    BigDouble value = BigDouble::FromParts(-1234.5, 1000);
    // Moving the point three places raises the exponent by three: -1234.5e1000 becomes
    // -1.2345e1003.
    EXPECT_EQ(value.Mantissa(), -1.2345);
    EXPECT_EQ(value.Exponent(), 1003);
    EXPECT_EQ(ThroughParts(value), value);
    EXPECT_EQ(BigDouble::FromParts(1.1, 3), 1100);
    // Zero has a single form, whatever exponent it is given.
    EXPECT_EQ(BigDouble::FromParts(0, 999).Exponent(), 0);
    EXPECT_TRUE(ThroughParts(BigDouble::NaN()).IsNaN());
    EXPECT_EQ(ThroughParts(BigDouble::NegativeInfinity()), BigDouble::NegativeInfinity());
    // Normalising 50 adds one to an exponent already at its maximum, so the value becomes
    // infinity. In the same way, 0.5 at the minimum falls to zero.
    EXPECT_TRUE(BigDouble::FromParts(50, INT64_MAX).IsInfinity());
    EXPECT_EQ(BigDouble::FromParts(0.5, INT64_MIN), 0);
}

TEST(BigDouble, OrdersAcrossEverySize) {
    // Strictly rising, so comparing two entries must give the same result as comparing their
    // indices.
    std::vector<BigDouble> rising{0, TINY_NUMBER, 1e-320, BigDouble::FromParts(1, -310), 0.5, 1.7e308};
    // The first sum would overflow a double; here it is 2.7e308 and sorts below HUGE_NUMBER. The
    // last entry is infinity.
    rising.insert(rising.end(), {BigDouble(1.7e308) + 1e308, HUGE_NUMBER, 2 * HUGE_NUMBER, BigDouble(1) / 0});
    for (size_t i = 0; i < rising.size(); ++i) {
        for (size_t j = 0; j < rising.size(); ++j) {
            EXPECT_EQ(rising[i] <=> rising[j], i <=> j) << i << " " << j;
            EXPECT_EQ(-rising[i] <=> -rising[j], j <=> i) << i << " " << j;
            // A negated entry is below every entry, except for zero against zero, where i + j is
            // 0.
            EXPECT_EQ(-rising[i] < rising[j], i + j > 0) << i << " " << j;
        }
    }
}

TEST(BigDouble, NaNAndInfinityBehaveAsInADouble) {
    BigDouble nan = BigDouble::NaN(), infinity = BigDouble::PositiveInfinity();
    EXPECT_FALSE(nan == nan || nan < HUGE_NUMBER || nan >= 0 || 1 > nan);
    // Equals, unlike the operator, takes NaN as equal to itself.
    EXPECT_TRUE(nan.Equals(nan));
    for (BigDouble result : {infinity - infinity, infinity * 0, nan + HUGE_NUMBER, BigDouble::Max(1, nan),
                             BigDouble::Min(nan, 1), BigDouble::Sqrt(-HUGE_NUMBER), BigDouble::Pow(-2, 0.5)}) {
        EXPECT_TRUE(result.IsNaN());
    }
    EXPECT_EQ(-HUGE_NUMBER / 0, -infinity);
    EXPECT_EQ(HUGE_NUMBER / infinity, 0);
    EXPECT_EQ(BigDouble::Pow(HUGE_NUMBER, 1e300), infinity);
    EXPECT_EQ(HUGE_NUMBER.ToDouble(), infinity.ToDouble());
}

TEST(BigDouble, RoundsAndRaisesExactlyWhereItCan) {
    // A negative fraction has the floor -1 however small it is; as a double this one would already
    // be 0.
    EXPECT_EQ(BigDouble::Floor(-TINY_NUMBER), -1);
    EXPECT_EQ(BigDouble::Ceiling(TINY_NUMBER), 1);
    EXPECT_EQ(BigDouble::Floor(HUGE_NUMBER), HUGE_NUMBER);
    EXPECT_EQ(BigDouble::Truncate(-2.7), -2);
    // Halves go to the even neighbour here, whereas the text of 4.5 without decimals is expected
    // to be 5.
    EXPECT_EQ(BigDouble::Round(2.5), 2);
    EXPECT_EQ(HUGE_NUMBER - HUGE_NUMBER, 0);
    EXPECT_EQ(BigDouble::Pow(-10, 401), BigDouble::FromParts(-1, 401));
    EXPECT_EQ(BigDouble::Pow(HUGE_NUMBER, 0), 1);
    // Expects exactly 3, which a plain quotient of two rounded logarithms can miss in its last
    // digit.
    EXPECT_EQ(BigDouble::Log(125, 5), 3);
}

TEST(BigDouble, WritesSuffixes) {
    // Each row holds a number, a pattern and the expected text. Rounding can move a number to the
    // next suffix, as when 999.999 becomes 1K. After T the suffixes are letters, one step per
    // three digits: 1e15 is aa, 1e93 is 26 steps on at ba, 1e2040 is 675 steps on at zz, and
    // 1e2043 starts three letters.
    const char* rows[][3] = {
        {"0", "", "0"},         {"-0.001", "", "0"},     {"12.345", "", "12.35"}, {"999.99", "", "999.99"},
        {"999.999", "", "1K"},  {"-1250", "", "-1.25K"}, {"999999", "", "1M"},    {"2e9", "", "2B"},
        {"1.5e14", "", "150T"}, {"1e15", "", "1aa"},     {"1e18", "", "1ab"},     {"1e93", "", "1ba"},
        {"1e2040", "", "1zz"},  {"1e2043", "", "1aaa"},  {"1e-400", "", "0"},     {"NaN", "", "NaN"},
        {"4.5", "A0", "5"},     {"999.6", "A0", "1K"},   {"1500", "A0", "1.5K"},  {"3", "F1", "3.0"},
        {"2000", "F1", "2.0K"}, {"0.125", "P", "12.5%"}, {"25", "P", "2.5K%"},    {"1260", "0.#", "1.3K"},
    };
    for (auto [number, pattern, text] : rows) EXPECT_EQ(BigDouble::Parse(number).ToString(pattern), text) << number;
}

TEST(BigDouble, ParsesOnlyNumbers) {
    // Accepts outer spaces, a plus sign and a capital E; 25e399 is the same number as 2.5e400.
    EXPECT_EQ(BigDouble::Parse(" +25E+399 "), HUGE_NUMBER);
    EXPECT_EQ(BigDouble::Parse("1.1K"), 1100);
    EXPECT_EQ(BigDouble::Parse("-2ab"), -2e18);
    // A suffix needs a number before it, and an exponent too large for 64 bits is an error rather
    // than infinity.
    for (const char* text : {"", "e5", "1e", "1.2.3", "1x", "1,5", "K", "1e99999999999999999999"}) {
        EXPECT_THROW(BigDouble::Parse(text), Error) << text;
    }
}

} // namespace
} // namespace zt
