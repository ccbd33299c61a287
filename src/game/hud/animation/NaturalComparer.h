#pragma once

#include <string_view>

namespace zt {

// Orders names with their numbers read as numbers: "frame2" comes before "frame10".
namespace NaturalComparer {

// Below, at or above zero.
int Compare(std::string_view x, std::string_view y);

} // namespace NaturalComparer

} // namespace zt
