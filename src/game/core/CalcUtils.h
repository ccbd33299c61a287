#pragma once

#include "engine/Prelude.h"

namespace zt {

// The short texts of the interface, for single-precision values. A BigDouble formats itself.
namespace CalcUtils {

// 1500 gives "1.5K".
std::string FormatNumber(float value, int decimalPoints);
// Fewer decimals the larger the number is.
std::string ShortFormat(float number);
std::string FormatPercent(float decimalValue);
std::string GetFormattedPercentageString(float value);
// The first two units that are not zero: "1h 2m ". Empty for nothing, less or infinity.
std::string FormatTime(TimeSpan timeSpan, bool longform = false);
std::string FormatTime(double seconds, bool longform = false);
std::string FormatTime(int64_t ticks, bool longform = false);

bool NearlyEqualPercent(float a, float b, float percent, float minAbs, float maxAbs);

} // namespace CalcUtils

namespace MathSafe {

// The quotient within 0 to 1; 0 unless the denominator is positive.
float SafeClamp01(double numerator, double denominator);
float SafeClamp01(const BigDouble& numerator, const BigDouble& denominator);

} // namespace MathSafe

} // namespace zt
