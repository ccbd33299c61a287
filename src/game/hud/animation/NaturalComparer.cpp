#include "game/hud/animation/NaturalComparer.h"

#include "base/Strings.h"

namespace zt {

namespace NaturalComparer {

namespace {

// Cuts the leading digits, or the leading other characters, off the text.
std::string_view TakeRun(std::string_view& text) {
    constexpr char DIGITS[] = "0123456789";
    bool isNumber = text.find_first_of(DIGITS) == 0;
    std::string_view run = text.substr(0, isNumber ? text.find_first_not_of(DIGITS) : text.find_first_of(DIGITS));
    text.remove_prefix(run.size());
    return run;
}

int CompareRuns(std::string_view x, std::string_view y) {
    std::optional<int> first = ParseNumber<int>(x), second = ParseNumber<int>(y);
    if (first && second) return *first - *second;
    // As in a dictionary: case only breaks ties, small letters first.
    int order = ToLower(x).compare(ToLower(y));
    return order != 0 ? order : y.compare(x);
}

} // namespace

int Compare(std::string_view x, std::string_view y) {
    while (!x.empty() && !y.empty()) {
        if (int order = CompareRuns(TakeRun(x), TakeRun(y))) return order;
    }
    return static_cast<int>(!x.empty()) - static_cast<int>(!y.empty());
}

} // namespace NaturalComparer

} // namespace zt
