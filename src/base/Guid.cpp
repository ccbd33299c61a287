/*
 * Fills a template with random hex digits; the y becomes 8, 9, a or b, as version 4 demands.
 */
#include "base/Guid.h"

#include "base/Random.h"

namespace zt {

std::string NewGuid(Random& random) {
    constexpr char HEX[] = "0123456789abcdef";
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : text) {
        if (c == 'x') c = HEX[random.Range(0, 16)];
        if (c == 'y') c = HEX[random.Range(8, 12)];
    }
    return text;
}

} // namespace zt
