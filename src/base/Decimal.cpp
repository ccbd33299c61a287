#include "base/Decimal.h"

#include <algorithm>
#include <cmath>

#include "base/Strings.h"

namespace zt {

namespace {

void DropTrailing(std::string& digits, char digit) { digits.erase(digits.find_last_not_of(digit) + 1); }

// Stays generic because a float has shorter digits of its own: 0.1f gives "1", but many more once
// widened to double.
template <class Float>
Decimal ShortestDigits(Float value) {
    if (value == 0) return {};
    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    char* mark = std::find(buffer, end, 'e');
    Decimal result{value < 0, std::string(buffer, mark)};
    std::erase(result.digits, '.');
    // from_chars refuses a plus sign, so it is skipped: "1.25e+02" gives digits "125" and exponent
    // 2.
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, result.exponent);
    return result;
}

} // namespace

Decimal Decimal::Of(double value) { return ShortestDigits(value); }
Decimal Decimal::Of(float value) { return ShortestDigits(value); }

Decimal Decimal::Of(int64_t value) {
    // Cuts the minus from the text, since the lowest int64_t has no positive counterpart.
    Decimal result{value < 0, std::to_string(value).substr(value < 0 ? 1 : 0)};
    // Must come before the zeros go: 1200 has exponent 3 and digits "12".
    result.exponent = std::ssize(result.digits) - 1;
    DropTrailing(result.digits, '0');
    return result;
}

char Decimal::DigitAt(int64_t power) const {
    int64_t index = exponent - power;
    return index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
}

void Decimal::Shift(int64_t places) {
    if (!digits.empty()) exponent += places;
}

Decimal Decimal::Rounded(int decimals) const {
    int64_t kept = exponent + 1 + decimals;
    if (kept >= std::ssize(digits)) return *this;
    // With exactly 0 digits kept, the first digit still decides: 0.6 to no decimals becomes 1,
    // while 0.06 ends here.
    if (kept < 0) return {};

    Decimal result{isNegative, digits.substr(0, kept), exponent};
    if (digits[kept] < '5') {
        DropTrailing(result.digits, '0');
        return result.digits.empty() ? Decimal{} : result;
    }
    // Nines carry over: 1.96 to one decimal keeps "19", drops to "1" and becomes "2". If only
    // nines were kept, as in 9.96, the result is a 1 one power higher.
    DropTrailing(result.digits, '9');
    if (result.digits.empty()) return {isNegative, "1", exponent + 1};
    ++result.digits.back();
    return result;
}

double Decimal::Mantissa() const {
    // Seventeen nines would otherwise read as 10.
    static const double LARGEST = std::nextafter(10.0, 0.0);
    return std::clamp(Decimal{isNegative, digits, 0}.ToDouble().value_or(0), -LARGEST, LARGEST);
}

std::optional<double> Decimal::ToDouble() const {
    // The leading 0 gives zero, which has no digits, something to parse.
    return ParseNumber<double>((isNegative ? "-0" : "0") + digits + "e" +
                               std::to_string(exponent + 1 - std::ssize(digits)));
}

} // namespace zt
