#pragma once

#include "engine/Prelude.h"

namespace zt {

// Where a card that comes down from the top of the screen stands over no part of the HUD that shows: below the parts
// named, and short of a column of buttons at the right. While a menu dims the game, only the parts lit above the dimmer
// count, and the column is dimmed.
class HudClearance {
public:
    // Names of parts of the HUD, or of other objects of the interface, separated by spaces.
    HudClearance(std::string below, std::string belowWhenDimmed, std::string beside)
        : _below(std::move(below)), _belowWhenDimmed(std::move(belowWhenDimmed)), _beside(std::move(beside)) {}

    static bool IsGameDimmed();
    // The highest top, in world coordinates, that is at most `top` and below what shows of the parts.
    float TopBelow(float top);
    // How far a box must come down to stand over none of the parts: 0 when it stands clear.
    float DropClearOf(Rect box, const std::vector<Rect>& others = {});
    // How far from the screen's right edge a card between these heights keeps, to stand beside the column and the
    // boards of the plant's floors.
    float RightClearance(float top, float bottom);

private:
    std::vector<Ref<GameObject>> Parts(const std::string& names);

    std::string _below;
    std::string _belowWhenDimmed;
    std::string _beside;
    OrderedMap<std::string, Ref<GameObject>> _parts;
};

} // namespace zt
