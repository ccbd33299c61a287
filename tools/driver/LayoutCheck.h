#pragma once

#include "engine/Prelude.h"

namespace zt {

// What a player would find wrong with the text on the screen: a label that another part of the interface stands over in
// part, one cut by a mask that no scrolling moves away, or one too large for its box. Whatever stands behind a backdrop
// as large as the screen is out of play but for the HUD, which a card may hide whole but not cut through, and so is the
// world behind the interface; a label's own panel is below it.
namespace LayoutCheck {

struct Fault {
    std::string text;
    // A fault of a moment, such as two cards that meet as one comes and the other goes, which no waiting mends.
    bool isAtOnce = false;
};

// One for each fault, none when there is none. While the view is swept through every height, the world under the
// HUD's top rows and bottom bar is on its way in or out of view, as at the screen's edge.
std::vector<Fault> Faults(bool isSwept = false);

} // namespace LayoutCheck

} // namespace zt
