#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

// Numbers as text, the same in every locale. Halves round away from zero, and a zero never has a sign.
//   ""                       the shortest text that reads back as the same number: "0.1", "1E+20"
//   "0", "00", "0.##", "0."  0 is a digit that always shows, # one that shows when needed; other text stands as it is
//   "0%", "0.##%"            the same, times 100
//   "F1", "N0", "D2"         fixed decimals; the same with thousands separators; a padded whole number
//   "P", "P1"                a percentage with up to two decimals, or with a fixed number of them
// "NaN", "Infinity" and "-Infinity" ignore the pattern.
std::string FormatNumber(double value, std::string_view pattern = {});
std::string FormatNumber(float value, std::string_view pattern = {});
std::string FormatNumber(int64_t value, std::string_view pattern = {});
std::string FormatNumber(int value, std::string_view pattern = {});

// The suffix for 1000^thousands: "", "K", "M", "B", "T", "aa", "ab" ... "zz", "aaa" and on.
std::string MagnitudeSuffix(int64_t thousands);

} // namespace zt
