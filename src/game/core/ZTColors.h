/*
 * Fixed light colours, and a random pick among five of them.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

// The colours of the buildings' lights.
namespace ZTColors {

inline constexpr Color PURPLE_LIGHT = Color::FromBytes(255, 88, 207);
inline constexpr Color RED_LIGHT = Color::FromBytes(255, 84, 98);
inline constexpr Color GREEN_LIGHT = Color::FromBytes(37, 242, 61);
inline constexpr Color BLUE_LIGHT = Color::FromBytes(26, 248, 255);
inline constexpr Color YELLO_LIGHT = Color::FromBytes(255, 252, 64);
// Left out of the array below, so GetRandomLightColor never returns it.
inline constexpr Color CHRISTMAS_SOFT_YELLO_LIGHT = Color::FromBytes(255, 241, 138);

inline constexpr std::array ZTLightCollorsArray{PURPLE_LIGHT, RED_LIGHT, GREEN_LIGHT, BLUE_LIGHT, YELLO_LIGHT};

inline Color GetRandomLightColor() {
    // The upper bound must be exclusive here: with five colours the valid indices are 0 to 4.
    return ZTLightCollorsArray[Chance().Range(0, static_cast<int>(ZTLightCollorsArray.size()))];
}

} // namespace ZTColors

} // namespace zt
