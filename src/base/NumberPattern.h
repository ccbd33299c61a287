#pragma once

#include <string>
#include <string_view>

#include "base/Decimal.h"

namespace zt {

// What a pattern of FormatNumber asks for.
struct NumberPattern {
    std::string prefix;
    std::string suffix;
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool groupsThousands = false;
    bool isPercent = false;

    static NumberPattern Parse(std::string_view pattern);

    // A percentage must already have been multiplied by 100.
    std::string Write(const Decimal& number) const;
};

} // namespace zt
