#pragma once

#include "engine/Prelude.h"

namespace zt {

// What a script can aim at: an object's name or path, a "visible text" in its quotes, or X,Y on the 1080x1920 screen
// from its bottom left. "Name#2" is the second of several.
namespace Targets {

// Where a finger reaches it, after scrolling it into view. Throws if it is missing, hidden or covered.
Vec2 Locate(const std::string& target);
// Throws unless every part of its rectangle is in a finger's reach: no other object that takes taps stands over it.
void ExpectUncovered(const std::string& target);
// The active objects of that name or path, in tree order.
std::vector<Ref<GameObject>> ObjectsNamed(const std::string& path);

// The middles of the colliders that are on the screen and not behind the interface.
std::vector<std::pair<GameObject*, Vec2>> InTheWorld();

// Labels that are on the screen; with `within`, only those below an object of that name or path.
bool IsTextVisible(std::string_view text, const std::string& within = {});
// The visible labels and the tappable objects, with their names and places.
std::string DescribeScreen();

} // namespace Targets

} // namespace zt
