/*
 * Turns numbers into short text and back. Reading splits the text into digits and a tail, and
 * either kind of tail, suffix or exponent, comes down to a power of ten for FromParts. Writing
 * works on decimal digits and cuts the power of ten into groups of three, whose count picks the
 * suffix.
 */
#include <algorithm>

#include "base/BigDouble.h"
#include "base/Decimal.h"
#include "base/Error.h"
#include "base/NumberFormat.h"
#include "base/NumberPattern.h"
#include "base/Strings.h"

namespace zt {

namespace {

constexpr std::string_view DEFAULT_PATTERN = "0.##";
// Up to "zz".
constexpr int MAX_PARSED_SUFFIX = 4 + 26 * 26;

// The power of ten that the text after a number's digits stands for.
std::optional<int64_t> ParseScale(std::string_view text) {
    for (int thousands = 0; thousands <= MAX_PARSED_SUFFIX; ++thousands) {
        if (text == MagnitudeSuffix(thousands)) return 3 * thousands;
        // Text with a digit in it, such as "e400", leaves after the first try.
        if (text.find_first_of("0123456789") != std::string_view::npos) break;
    }
    if (text[0] != 'e' && text[0] != 'E') return {};
    return ParseNumber<int64_t>(text.substr(text.substr(1).starts_with('+') ? 2 : 1));
}

} // namespace

std::optional<BigDouble> BigDouble::TryParse(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") return NaN();
    if (text == "Infinity") return PositiveInfinity();
    if (text == "-Infinity") return NegativeInfinity();
    if (text.starts_with('+')) text.remove_prefix(1);

    // With no tail the search gives npos, which the minimum turns into the full length.
    size_t digitsEnd = std::min(text.find_first_not_of("-.0123456789"), text.size());
    auto mantissa = ParseNumber<double>(text.substr(0, digitsEnd));
    auto exponent = ParseScale(text.substr(digitsEnd));
    if (!mantissa || !exponent) return {};
    return FromParts(*mantissa, *exponent);
}

BigDouble BigDouble::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    throw Error(ErrorKind::Format, "'" + std::string(text) + "' is not a number");
}

std::string BigDouble::ToString() const { return ToString(DEFAULT_PATTERN); }

std::string BigDouble::ToString(std::string_view pattern) const {
    if (!IsFinite()) return FormatNumber(_value);
    NumberPattern layout = NumberPattern::Parse(pattern.empty() ? DEFAULT_PATTERN : pattern);
    Decimal number = Decimal::Of(_value);
    number.exponent += _scale;
    if (layout.isPercent) number.Shift(2);

    // Rounding comes first, so that 999.999 is "1K" and never "1000".
    if (number.Rounded(layout.maxDecimals).exponent < 3) return layout.Write(number);
    if (number.exponent < 3) number = number.Rounded(layout.maxDecimals);
    if (pattern.starts_with('A')) layout = NumberPattern::Parse(DEFAULT_PATTERN);
    // 1.25 x 10^7 has exponent 7, so it counts 2 thousands and leaves the figure 12.5.
    int64_t thousands = number.exponent / 3;
    number.Shift(-3 * thousands);
    number = number.Rounded(layout.maxDecimals);
    // Rounding can lift the figure to 1000: 999,999 shifts to 999.999, rounds up at two decimals,
    // and becomes 1 with the next suffix.
    if (number.exponent == 3) {
        number.Shift(-3);
        ++thousands;
    }
    layout.suffix.insert(0, MagnitudeSuffix(thousands));
    return layout.Write(number);
}

} // namespace zt
