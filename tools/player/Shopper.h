#pragma once

#include "player/Wish.h"

namespace zt {

// The greedy policy. In each currency it saves for the wish that feels cheapest, and cash goes into power whenever the
// plant is what holds the town back. An impatient player takes whatever it can pay for. None means wait.
const Wish* ChooseWish(const Wishes& wishes, bool isImpatient);

} // namespace zt
