/*
 * Checks BigDouble against 40-digit decimal arithmetic. Each random sample is converted to the
 * precise type, both types do the same operation, and the difference is divided by a scale suited
 * to that operation. The generators start from fixed values.
 */
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <gtest/gtest.h>

#include "base/BigDouble.h"
#include "base/Format.h"
#include "base/Random.h"

namespace zt {
namespace {

namespace precise = boost::multiprecision;
using Exact = precise::number<precise::cpp_dec_float<40>, precise::et_off>;

// Goes through text, since a double could not carry an exponent such as 5000.
Exact ToExact(BigDouble value) { return Exact(Format("{0}e{1}", value.Mantissa(), value.Exponent())); }

// Ordinary sizes, both edges of a double's range, and far beyond them.
BigDouble RandomNumber(Random& random) {
    // Two numbers near 1e154 multiply to about 1e308, so products cross the edge of a double's
    // range as well.
    int exponent = random.Pick(std::vector{0, 154, 308, -308, 5000, -5000}) + random.Range(-12, 13);
    return BigDouble::FromParts((1 + 9 * random.NextDouble()) * random.Pick(std::vector{1, -1}), exponent);
}

double ErrorOf(BigDouble actual, const Exact& expected, const Exact& scale) {
    return abs((ToExact(actual) - expected) / scale).convert_to<double>();
}

TEST(BigDoubleOracle, ArithmeticKeepsADoublesPrecision) {
    Random random(2);
    for (int i = 0; i < 2000; ++i) {
        BigDouble a = RandomNumber(random), b = RandomNumber(random);
        Exact x = ToExact(a), y = ToExact(b);
        SCOPED_TRACE(x.str() + " and " + y.str());
        // Measured against the operands' sizes, because a sum that nearly cancels is so small that
        // an error relative to it would look huge.
        ASSERT_LT(ErrorOf(a + b, x + y, abs(x) + abs(y)), 2e-15);
        ASSERT_LT(ErrorOf(a - b, x - y, abs(x) + abs(y)), 2e-15);
        ASSERT_LT(ErrorOf(a * b, x * y, x * y), 2e-15);
        ASSERT_LT(ErrorOf(a / b, x / y, x / y), 2e-15);
        ASSERT_EQ(a < b, x < y);
    }
}

TEST(BigDoubleOracle, PowersAndLogarithmsAgree) {
    Random random(3);
    for (int i = 0; i < 150; ++i) {
        BigDouble a = BigDouble::Abs(RandomNumber(random));
        // Eighths are exact in binary, so both sides raise to the same power.
        double power = random.Range(-400, 400) / 8.0;
        Exact x = ToExact(a), logarithm = log(x), raised = exp(logarithm * power);
        SCOPED_TRACE(x.str() + " and " + ToText(power));
        ASSERT_LT(ErrorOf(BigDouble::Pow(a, power), raised, raised), 1e-13);
        ASSERT_LT(ErrorOf(BigDouble::Sqrt(a), sqrt(x), sqrt(x)), 2e-15);
        // The added 1 keeps the scale away from zero when x is near 1 and its logarithm nearly
        // vanishes.
        ASSERT_LT(ErrorOf(BigDouble::Log(a), logarithm, abs(logarithm) + 1), 2e-15);
        ASSERT_LT(ErrorOf(BigDouble::Log10(a), logarithm / log(Exact(10)), abs(logarithm) + 1), 2e-15);
    }
}

} // namespace
} // namespace zt
