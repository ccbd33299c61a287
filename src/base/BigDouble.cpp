/*
 * Does arithmetic on numbers that may lie far beyond a double. The operators first try plain
 * double arithmetic and keep its result where it is good; otherwise they widen both operands to a
 * long double mantissa with a separate power of ten, work there, and narrow back. Narrowing
 * restores the form that the rest relies on: scale 0 if the number fits a normal double, else a
 * mantissa from 1 to below 10 with a nonzero scale. Zero, NaN and the infinities keep scale 0 and
 * follow a double's own rules.
 */
#include "base/BigDouble.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/Decimal.h"

namespace zt {

namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();
// Small enough that the sum of two exponents cannot overflow.
constexpr int64_t MAX_EXPONENT = 1'000'000'000'000'000'000;
constexpr int64_t MAX_PLAIN_EXPONENT = std::numeric_limits<double>::max_exponent10;
// A term this many powers of ten below the other cannot change a sum.
constexpr int64_t NEGLIGIBLE_GAP = 20;

bool IsOrdinary(double value) { return value != 0 && std::isfinite(value); }
long double PowerOfTen(long double exponent) { return std::pow(10.0L, exponent); }

// Seventeen digits can come back from a mantissa a step or two off, which would change a save each time it is loaded.
double NearestWithMantissa(double value, double mantissa) {
    // Tries the value itself, then its neighbours up to three steps away on both sides. The value
    // stays as it was if none matches.
    double below = value, above = value;
    for (int step = 0; step <= 3 && std::isfinite(below) && std::isfinite(above); ++step) {
        if (Decimal::Of(below).Mantissa() == mantissa) return below;
        if (Decimal::Of(above).Mantissa() == mantissa) return above;
        below = std::nextafter(below, -INFINITE);
        above = std::nextafter(above, INFINITE);
    }
    return value;
}

} // namespace

// Mantissa and exponent with spare precision, for work beyond the range of a double.
struct BigDouble::Wide {
    long double mantissa;
    int64_t exponent;

    Wide Normalized() const {
        // Zero, NaN and the infinities have no usable logarithm, so they leave early with exponent
        // 0.
        if (mantissa == 0 || !std::isfinite(mantissa)) return {mantissa, 0};
        // 1234 x 10^5 has a shift of 3 and becomes 1.234 x 10^8.
        long double shift = std::floor(std::log10(std::abs(mantissa)));
        return {mantissa / PowerOfTen(shift), exponent + static_cast<int64_t>(shift)};
    }
    long double Log10() const { return std::log10(mantissa) + exponent; }
};

// A scaled number already has its mantissa in range, so only a plain one needs normalizing.
BigDouble::Wide BigDouble::Widen() const { return IsPlain() ? Wide{_value, 0}.Normalized() : Wide{_value, _scale}; }

BigDouble BigDouble::Narrow(Wide wide) {
    auto [mantissa, exponent] = wide.Normalized();
    BigDouble result = mantissa;
    if (!IsOrdinary(result._value)) return result;
    // A product that is infinite, zero or subnormal as a double falls through to the scaled form:
    // 5 x 10^308 is too large for a double, so it is held as 5 with scale 308.
    if (std::abs(exponent) <= MAX_PLAIN_EXPONENT) {
        auto plain = static_cast<double>(mantissa * PowerOfTen(exponent));
        if (std::isnormal(plain)) return plain;
    }
    // Past the limit a number becomes an infinity of its own sign, or zero. This keeps stored
    // scales small enough to add and subtract.
    if (exponent > MAX_EXPONENT) return result._value * INFINITE;
    if (exponent < -MAX_EXPONENT) return 0;

    // Rounding to a double can leave the mantissa just outside its range.
    if (std::abs(result._value) >= 10) ++exponent;
    // The true mantissa was next to 1 or 10, so 1 can stand for it: a mantissa that rounds to 10
    // at exponent 400 becomes 1 at 401.
    if (std::abs(result._value) >= 10 || std::abs(result._value) < 1) result._value = std::copysign(1, result._value);
    result._scale = exponent;
    return result;
}

// The parts go through decimal digits, so that 1.1 x 10^3 is exactly 1100 and a saved whole number reads back whole.
BigDouble BigDouble::FromParts(double mantissa, int64_t exponent) {
    if (!IsOrdinary(mantissa)) return mantissa;
    Decimal decimal = Decimal::Of(mantissa);
    // The clamp keeps this sum from overflowing, yet leaves the exponent so far past the limit
    // that Narrow still gives infinity or zero.
    decimal.exponent += std::clamp(exponent, -2 * MAX_EXPONENT, 2 * MAX_EXPONENT);
    if (auto plain = decimal.ToDouble(); plain && std::isnormal(*plain)) return NearestWithMantissa(*plain, mantissa);
    return Narrow({decimal.Mantissa(), decimal.exponent});
}

BigDouble BigDouble::NaN() { return std::numeric_limits<double>::quiet_NaN(); }
BigDouble BigDouble::PositiveInfinity() { return INFINITE; }
BigDouble BigDouble::NegativeInfinity() { return -INFINITE; }

double BigDouble::Mantissa() const { return IsOrdinary(_value) ? Decimal::Of(_value).Mantissa() : _value; }
// The digits of the value bring an exponent of their own: 1500 has scale 0 but exponent 3.
int64_t BigDouble::Exponent() const { return IsOrdinary(_value) ? Decimal::Of(_value).exponent + _scale : 0; }

double BigDouble::ToDouble() const { return IsPlain() ? _value : static_cast<double>(_value * PowerOfTen(_scale)); }
float BigDouble::ToFloat() const { return static_cast<float>(ToDouble()); }

bool BigDouble::IsNaN() const { return std::isnan(_value); }
bool BigDouble::IsInfinity() const { return std::isinf(_value); }
bool BigDouble::IsFinite() const { return std::isfinite(_value); }
bool BigDouble::Equals(BigDouble other) const { return *this == other || (IsNaN() && other.IsNaN()); }

std::partial_ordering BigDouble::Compare(BigDouble other) const {
    bool sameSign = (_value < 0) == (other._value < 0);
    // Here the bare values decide, whatever the scales: -3 x 10^400 is below 5 by its sign alone.
    if (_scale == other._scale || !sameSign || !IsOrdinary(_value) || !IsOrdinary(other._value)) {
        return _value <=> other._value;
    }
    // A subnormal double is as small as some scaled numbers, so its scale of 0 says nothing.
    if (!std::isnormal(_value) || !std::isnormal(other._value)) return Narrow(Widen()).Compare(Narrow(other.Widen()));
    // A plain number's scale of 0 lies between the negative scales of tiny numbers and the
    // positive ones of huge numbers. Below zero the order turns round: -2 x 10^400 is less than -7
    // x 10^350.
    return _value > 0 ? _scale <=> other._scale : other._scale <=> _scale;
}

BigDouble BigDouble::operator-() const {
    BigDouble result = *this;
    // Zero is left alone, so that negating 0 does not give -0.
    if (_value != 0) result._value = -_value;
    return result;
}

BigDouble& BigDouble::operator+=(BigDouble other) {
    double sum = _value + other._value;
    // An operand that is not finite settles the result by a double's rules. A plain pair whose sum
    // overflows goes on: 1e308 + 1e308 becomes 2 x 10^308.
    if (!IsFinite() || !other.IsFinite() || (IsPlain() && other.IsPlain() && std::isfinite(sum))) return *this = sum;
    // Zeros must leave before the gap is taken. Their wide exponent is 0, so beside 10^-400 a zero
    // would pass for the far larger term and replace it.
    if (other._value == 0) return *this;
    if (_value == 0) return *this = other;

    Wide a = Widen(), b = other.Widen();
    int64_t gap = b.exponent - a.exponent;
    if (gap < -NEGLIGIBLE_GAP) return *this;
    if (gap > NEGLIGIBLE_GAP) return *this = other;
    // The second term is brought to the first one's power of ten: 2 x 10^400 plus 5 x 10^399 has a
    // gap of -1 and a mantissa of 2.5.
    return *this = Narrow({a.mantissa + b.mantissa * PowerOfTen(gap), a.exponent});
}

BigDouble& BigDouble::operator-=(BigDouble other) { return *this += -other; }

BigDouble& BigDouble::operator*=(BigDouble other) {
    double product = _value * other._value;
    if (!IsOrdinary(_value) || !IsOrdinary(other._value)) return *this = product;
    // The test is for a normal product, not just a finite one: 1e-200 x 1e-200 is 0 as a double,
    // but the wide path keeps it as 10^-400.
    if (IsPlain() && other.IsPlain() && std::isnormal(product)) return *this = product;
    Wide a = Widen(), b = other.Widen();
    return *this = Narrow({a.mantissa * b.mantissa, a.exponent + b.exponent});
}

BigDouble& BigDouble::operator/=(BigDouble other) {
    double quotient = _value / other._value;
    // Division by zero ends here, with the infinity or NaN that doubles give.
    if (!IsOrdinary(_value) || !IsOrdinary(other._value)) return *this = quotient;
    if (IsPlain() && other.IsPlain() && std::isnormal(quotient)) return *this = quotient;
    Wide a = Widen(), b = other.Widen();
    return *this = Narrow({a.mantissa / b.mantissa, a.exponent - b.exponent});
}

BigDouble BigDouble::operator++(int) {
    BigDouble before = *this;
    ++*this;
    return before;
}

BigDouble BigDouble::operator--(int) {
    BigDouble before = *this;
    --*this;
    return before;
}

BigDouble BigDouble::Abs(BigDouble value) { return value._value < 0 ? -value : value; }
int BigDouble::Sign(BigDouble value) { return (value._value > 0) - (value._value < 0); }

BigDouble BigDouble::Floor(BigDouble value) {
    // A negative scale means a size far below 1. A positive one starts where doubles no longer
    // have fractional digits, so such a number is its own floor.
    if (value._scale < 0) return value._value < 0 ? -1 : 0;
    return value.IsPlain() ? std::floor(value._value) : value;
}

BigDouble BigDouble::Ceiling(BigDouble value) { return -Floor(-value); }
BigDouble BigDouble::Truncate(BigDouble value) { return value._value < 0 ? Ceiling(value) : Floor(value); }
// nearbyint follows the current rounding mode, which by default takes 2.5 to 2.
BigDouble BigDouble::Round(BigDouble value) { return value._scale > 0 ? value : std::nearbyint(value.ToDouble()); }

// If b is NaN the comparison is false and b is returned, so only a needs a test.
BigDouble BigDouble::Max(BigDouble a, BigDouble b) { return a.IsNaN() || a > b ? a : b; }
BigDouble BigDouble::Min(BigDouble a, BigDouble b) { return a.IsNaN() || a < b ? a : b; }

BigDouble BigDouble::Pow(BigDouble value, BigDouble power) {
    double times = power.ToDouble();
    double plain = std::pow(value.ToDouble(), times);
    if (!IsOrdinary(value._value) || !IsOrdinary(times) || (value.IsPlain() && std::isnormal(plain))) return plain;

    // 1 or -1 for a whole power, NaN for a fractional power of a negative number.
    double sign = std::pow(Sign(value), times);
    Wide wide = Abs(value).Widen();
    // The exponent's share is kept apart, or its size would drown the digits of the mantissa's.
    long double fromExponent = static_cast<long double>(wide.exponent) * times;
    long double whole = std::floor(fromExponent);
    // For (2 x 10^400)^1.5 the exponent's share is 600 and the rest about 0.4515, which gives
    // 2.828 x 10^600.
    long double rest = fromExponent - whole + std::log10(wide.mantissa) * times;
    long double exponent = whole + std::floor(rest);
    // This must come before the cast, which is undefined for a figure beyond int64_t.
    if (std::abs(exponent) > MAX_EXPONENT) return sign * (exponent > 0 ? INFINITE : 0);
    return Narrow({sign * PowerOfTen(rest - std::floor(rest)), static_cast<int64_t>(exponent)});
}

BigDouble BigDouble::Sqrt(BigDouble value) { return value.IsPlain() ? std::sqrt(value._value) : Pow(value, 0.5); }
BigDouble BigDouble::Exp(BigDouble power) { return Pow(std::numbers::e, power); }

double BigDouble::Log10(BigDouble value) {
    return value.IsPlain() ? std::log10(value._value) : static_cast<double>(value.Widen().Log10());
}

double BigDouble::Log(BigDouble value) {
    return value.IsPlain() ? std::log(value._value) : Log10(value) * std::numbers::ln10;
}

// In extended precision an exact power, such as 125 to base 5, gives a whole answer.
double BigDouble::Log(BigDouble value, BigDouble base) {
    // The value goes in without being normalized, so that 125 has one logarithm and not the sum of
    // 2 and log10(1.25).
    auto log10 = [](BigDouble number) { return Wide{number._value, number._scale}.Log10(); };
    return static_cast<double>(log10(value) / log10(base));
}

} // namespace zt
