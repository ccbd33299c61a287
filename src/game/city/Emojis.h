/*
 * The keys by which EmojisConfig looks up a sprite.
 */
#pragma once

#include "base/Enum.h"

namespace zt {

ZT_ENUM(Emojis, Lightbulb, Exclamation, LowPower, CrankJuiceMachine, Research);

} // namespace zt
