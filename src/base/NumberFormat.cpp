/*
 * Turns numbers into text by way of Decimal, with NumberPattern doing the layout. Floating values
 * first pass WriteFloat, which settles NaN and the infinities, since those have no digits to lay
 * out. An empty pattern then leads to the shortest form, and any other to WriteWithPattern.
 */
#include "base/NumberFormat.h"

#include <cmath>

#include "base/NumberPattern.h"

namespace zt {

namespace {

std::string WriteShortest(Decimal number) {
    // A double needs at most 17 digits, so at exponent -4 the last one falls on decimal 20 and a
    // limit of 24 rounds nothing away.
    const NumberPattern everyDigit{.maxDecimals = 24};
    int64_t exponent = number.exponent;
    if (exponent >= -4 && exponent < 15) return everyDigit.Write(number);
    // With exponent 0 the first digit alone is the whole part: 1.5e20 gives "1.5", then "E+20".
    number.exponent = 0;
    return everyDigit.Write(number) + (exponent < 0 ? "E-" : "E+") + FormatNumber(std::abs(exponent), "00");
}

std::string WriteWithPattern(Decimal number, std::string_view pattern) {
    NumberPattern layout = NumberPattern::Parse(pattern);
    // This has to precede Write, which rounds: 0.1256 under "0.0%" becomes 12.56 and then "12.6%".
    if (layout.isPercent) number.Shift(2);
    return layout.Write(number);
}

template <class Float>
std::string WriteFloat(Float value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return pattern.empty() ? WriteShortest(Decimal::Of(value)) : WriteWithPattern(Decimal::Of(value), pattern);
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern) { return WriteFloat(value, pattern); }
std::string FormatNumber(float value, std::string_view pattern) { return WriteFloat(value, pattern); }
std::string FormatNumber(int value, std::string_view pattern) { return FormatNumber(int64_t{value}, pattern); }

std::string FormatNumber(int64_t value, std::string_view pattern) {
    // Whole numbers never take the exponent form: 10^15 is written out here, while the same double
    // gives "1E+15".
    return pattern.empty() ? std::to_string(value) : WriteWithPattern(Decimal::Of(value), pattern);
}

std::string MagnitudeSuffix(int64_t thousands) {
    constexpr std::string_view NAMED = "KMBT";
    constexpr int LETTERS = 26;
    if (thousands <= 0) return "";
    if (thousands <= std::ssize(NAMED)) return {NAMED[thousands - 1]};

    // Counts a, b ... z, aa, ab ..., with the single letters skipped.
    std::string suffix;
    // Rank 27 is "aa", so thousands = 5 gives 5 - 4 + 26 = 27: the last letter is 'a' + 26 % 26,
    // and the remaining rank 26 / 26 = 1 gives the other 'a'.
    for (int64_t rank = thousands - std::ssize(NAMED) + LETTERS; rank > 0; rank = (rank - 1) / LETTERS) {
        suffix.insert(suffix.begin(), static_cast<char>('a' + (rank - 1) % LETTERS));
    }
    return suffix;
}

} // namespace zt
