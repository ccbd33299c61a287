#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zt {

// A finite number as the shortest decimal digits that read back as it: d.ddd x 10^exponent.
struct Decimal {
    bool isNegative = false;
    // Without trailing zeros; empty for zero.
    std::string digits;
    int64_t exponent = 0;

    static Decimal Of(double value);
    static Decimal Of(float value);
    static Decimal Of(int64_t value);

    // The digit that counts 10^power.
    char DigitAt(int64_t power) const;
    // Multiplies by 10^places.
    void Shift(int64_t places);
    // Halves go away from zero.
    Decimal Rounded(int decimals) const;
    double Mantissa() const;
    // None beyond the range of a double.
    std::optional<double> ToDouble() const;
};

} // namespace zt
