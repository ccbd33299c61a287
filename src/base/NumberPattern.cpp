/*
 * Parse reduces a pattern to a few counts, flags and surrounding texts, and Write lays a Decimal
 * out by them. The short letter forms are tried first, and whatever they reject is read as a
 * picture made of 0 and #. Write only adds the suffix and does no scaling, so the caller must act
 * on isPercent before calling it.
 */
#include "base/NumberPattern.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Strings.h"

namespace zt {

namespace {

// Accepts one known letter with at most two digits after it. Nothing is returned otherwise, which
// sends Parse on to the picture form.
std::optional<NumberPattern> ParseStandard(std::string_view pattern) {
    if (pattern.empty() || pattern.size() > 3) return {};
    std::optional<int> count = ParseNumber<uint8_t>(pattern.substr(1));
    if (pattern.size() > 1 && !count) return {};
    // A bare letter means two decimals, so "F" acts as "F2". "D" and "P" fall back to their own
    // minimum instead, which is why count is kept as well.
    int decimals = count.value_or(2);
    switch (pattern[0]) {
    case 'A': return NumberPattern{.maxDecimals = decimals};
    case 'D': return NumberPattern{.minWholeDigits = count.value_or(1)};
    case 'F': return NumberPattern{.minDecimals = decimals, .maxDecimals = decimals};
    case 'N': return NumberPattern{.minDecimals = decimals, .maxDecimals = decimals, .groupsThousands = true};
    case 'P':
        return NumberPattern{
            .suffix = "%", .minDecimals = count.value_or(0), .maxDecimals = decimals, .isPercent = true};
    default: return {};
    }
}

} // namespace

NumberPattern NumberPattern::Parse(std::string_view pattern) {
    if (auto standard = ParseStandard(pattern)) return *standard;

    size_t start = pattern.find_first_of("0#");
    if (start == std::string_view::npos) {
        throw Error(ErrorKind::Format, "'" + std::string(pattern) + "' is not a number pattern");
    }
    // In "$#,##0.0# left" the number part is "#,##0.0#", the prefix "$" and the suffix " left".
    // That gives one whole digit at least, and one to two decimals. Without a point, point equals
    // end and the fraction is empty.
    size_t end = std::min(pattern.find_first_not_of("0#,.", start), pattern.size());
    size_t point = std::min(pattern.find('.', start), end);
    std::string_view whole = pattern.substr(start, point - start);
    std::string_view fraction = point < end ? pattern.substr(point + 1, end - point - 1) : "";
    return {.prefix = std::string(pattern.substr(0, start)),
            .suffix = std::string(pattern.substr(end)),
            .minWholeDigits = static_cast<int>(std::count(whole.begin(), whole.end(), '0')),
            .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .maxDecimals = static_cast<int>(fraction.size()),
            .groupsThousands = Contains(whole, ","),
            .isPercent = Contains(pattern, "%")};
}

std::string NumberPattern::Write(const Decimal& number) const {
    // Rounding comes first because a carry can add a whole digit: 9.96 with one decimal becomes
    // 10.0.
    Decimal rounded = number.Rounded(maxDecimals);
    std::string text = rounded.isNegative ? "-" + prefix : prefix;
    int64_t wholeDigits = rounded.digits.empty() ? 0 : rounded.exponent + 1;
    // Counts down through the powers of ten, so 7 under "D3" starts at the hundreds and gives
    // "007". Under "#" the minimum is 0, and 0.5 is written ".5".
    for (int64_t power = std::max<int64_t>(wholeDigits, minWholeDigits) - 1; power >= 0; --power) {
        text += rounded.DigitAt(power);
        if (groupsThousands && power > 0 && power % 3 == 0) text += ',';
    }
    // wholeDigits is negative when zeros follow the point: 0.05 has the digit 5 and exponent -2,
    // so this is 1 - (-1) = 2 decimals.
    int64_t decimals = std::max<int64_t>(std::ssize(rounded.digits) - wholeDigits, minDecimals);
    if (decimals > 0) text += '.';
    for (int64_t place = 1; place <= decimals; ++place) text += rounded.DigitAt(-place);
    return text + suffix;
}

} // namespace zt
