/*
 * Turns numbers and durations into short interface texts, and compares or divides values with
 * guards for the awkward cases. The FormatTime overloads all end in the TimeSpan one, which walks
 * the table of units.
 */
#include "game/core/CalcUtils.h"

namespace zt {
namespace {

struct TimeUnit {
    int (TimeSpan::*part)() const;
    const char* shortWord;
    const char* singular;
    const char* plural;
};

// Ordered from the largest unit to the smallest, because FormatTime stops after the first two that
// it shows.
constexpr TimeUnit TIME_UNITS[] = {
    {&TimeSpan::Days, "d ", " day ", " days "},
    {&TimeSpan::Hours, "h ", " hour", " hours"},
    {&TimeSpan::Minutes, "m ", " minute", " minutes"},
    {&TimeSpan::Seconds, "s ", " second", " seconds"},
};

} // namespace

std::string CalcUtils::FormatNumber(float value, int decimalPoints) {
    if (decimalPoints < 0) throw Error(ErrorKind::OutOfRange, "The number of decimals is negative");
    if (!std::isfinite(value)) return ToText(value);
    std::string pattern = "0." + std::string(decimalPoints, '#');
    // Zero and negative values leave here too, before the logarithm, so a negative number never
    // gets a magnitude suffix.
    if (value < 1) return ToText(value, decimalPoints == 0 ? "0" : pattern);

    // For 1500, log10 is about 3.18, a third of that is 1.06, and so thousands is 1. The figure is
    // then 1.5, and the suffix for 1 follows it.
    int thousands = ToInt(std::log10(static_cast<double>(value)) / 3);
    double figure = std::nearbyint(value / std::pow(1000.0, thousands) * 100) / 100;
    return ToText(figure, thousands == 0 ? pattern : "0.#") + MagnitudeSuffix(thousands);
}

// 0.25 gives "0.25", 2.5 gives "2.5" and 25 gives "25".
std::string CalcUtils::ShortFormat(float number) {
    return ToText(number, number < 1 ? "F2" : number < 10 ? "F1" : "F0");
}

std::string CalcUtils::FormatPercent(float decimalValue) { return ToText(decimalValue * 100, "0") + "%"; }

std::string CalcUtils::GetFormattedPercentageString(float value) {
    return ToText(value * 100, std::fmod(value, 1.f) == 0 ? "0" : "0.##") + "%";
}

std::string CalcUtils::FormatTime(TimeSpan timeSpan, bool longform) {
    std::string text;
    int shown = 0;
    for (const TimeUnit& unit : TIME_UNITS) {
        int count = (timeSpan.*unit.part)();
        // Skipped units don't count towards the two, so one day and five minutes gives "1d 5m ".
        if (count <= 0) continue;
        text += ToText(count) + (!longform ? unit.shortWord : count == 1 ? unit.singular : unit.plural);
        if (++shown == 2) break;
    }
    return text;
}

std::string CalcUtils::FormatTime(double seconds, bool longform) {
    // Infinity and NaN have no tick count, so they are caught before the conversion.
    return std::isfinite(seconds) ? FormatTime(ToInt64(seconds * TimeSpan::TICKS_PER_SECOND), longform) : "";
}

std::string CalcUtils::FormatTime(int64_t ticks, bool longform) { return FormatTime(TimeSpan(ticks), longform); }

// The percentage is taken of the larger magnitude: 100 and 104 at 5 percent differ by 4 and may
// differ by 5.2. minAbs widens a small tolerance, while a difference above maxAbs always fails.
bool CalcUtils::NearlyEqualPercent(float a, float b, float percent, float minAbs, float maxAbs) {
    float difference = std::abs(a - b);
    if (difference > maxAbs) return false;
    return difference <= std::max(percent / 100 * std::max(std::abs(a), std::abs(b)), minAbs);
}

float MathSafe::SafeClamp01(double numerator, double denominator) {
    return denominator > 0 ? Clamp01(static_cast<float>(numerator / denominator)) : 0;
}

float MathSafe::SafeClamp01(const BigDouble& numerator, const BigDouble& denominator) {
    return denominator > 0 ? Clamp01((numerator / denominator).ToFloat()) : 0;
}

} // namespace zt
