#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace zt {

// A number with a double's precision and a 64-bit decimal exponent. Whatever fits a double is held as one and computed
// as one, so whole numbers stay exact. Comparisons with NaN are false.
class BigDouble {
public:
    constexpr BigDouble() = default;
    template <class Number>
        requires std::is_arithmetic_v<Number>
    constexpr BigDouble(Number value) : _value(static_cast<double>(value)) {}

    // mantissa x 10^exponent; the mantissa may have any size.
    static BigDouble FromParts(double mantissa, int64_t exponent);
    // "12.5", "-1.5e400", "NaN", "Infinity", or a number with a suffix such as "1.5K".
    static std::optional<BigDouble> TryParse(std::string_view text);
    static BigDouble Parse(std::string_view text);
    static BigDouble NaN();
    static BigDouble PositiveInfinity();
    static BigDouble NegativeInfinity();

    // From 1 to below 10 in size. Zero, NaN and the infinities are their own mantissa, with exponent 0.
    double Mantissa() const;
    int64_t Exponent() const;
    // Infinite or zero beyond the range of the type.
    double ToDouble() const;
    float ToFloat() const;

    // Up to two decimals, and from 1,000 a suffix: "999.5", "1.25K", "3aa".
    std::string ToString() const;
    // A pattern of FormatNumber, applied to the figure before the suffix: "F1" gives "1.0K". "A0", "A1"... limit the
    // decimals only below 1,000, where they are a fraction of one unit.
    std::string ToString(std::string_view pattern) const;

    bool IsNaN() const;
    bool IsInfinity() const;
    bool IsFinite() const;
    // Like ==, but NaN equals NaN.
    bool Equals(BigDouble other) const;

    static BigDouble Abs(BigDouble value);
    // -1, 0 or 1; 0 for NaN.
    static int Sign(BigDouble value);
    static BigDouble Floor(BigDouble value);
    static BigDouble Ceiling(BigDouble value);
    static BigDouble Truncate(BigDouble value);
    // Halves go to the even neighbour.
    static BigDouble Round(BigDouble value);
    // NaN if either is.
    static BigDouble Max(BigDouble a, BigDouble b);
    static BigDouble Min(BigDouble a, BigDouble b);
    static BigDouble Pow(BigDouble value, BigDouble power);
    static BigDouble Sqrt(BigDouble value);
    static BigDouble Exp(BigDouble power);
    static double Log10(BigDouble value);
    // The natural logarithm.
    static double Log(BigDouble value);
    static double Log(BigDouble value, BigDouble base);

    BigDouble operator-() const;
    BigDouble& operator+=(BigDouble other);
    BigDouble& operator-=(BigDouble other);
    BigDouble& operator*=(BigDouble other);
    BigDouble& operator/=(BigDouble other);
    BigDouble& operator++() { return *this += 1; }
    BigDouble& operator--() { return *this -= 1; }
    BigDouble operator++(int);
    BigDouble operator--(int);

    friend BigDouble operator+(BigDouble a, BigDouble b) { return a += b; }
    friend BigDouble operator-(BigDouble a, BigDouble b) { return a -= b; }
    friend BigDouble operator*(BigDouble a, BigDouble b) { return a *= b; }
    friend BigDouble operator/(BigDouble a, BigDouble b) { return a /= b; }
    friend std::partial_ordering operator<=>(BigDouble a, BigDouble b) { return a.Compare(b); }
    friend bool operator==(BigDouble a, BigDouble b) { return a.Compare(b) == 0; }

private:
    struct Wide;

    bool IsPlain() const { return _scale == 0; }
    Wide Widen() const;
    static BigDouble Narrow(Wide wide);
    std::partial_ordering Compare(BigDouble other) const;

    // The number is _value x 10^_scale. The scale is 0 unless the number is beyond a double, and then _value is the
    // mantissa.
    double _value = 0;
    int64_t _scale = 0;
};

} // namespace zt
