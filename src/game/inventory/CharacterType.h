/*
 * Lists the kinds of character that other code can choose between.
 */
#pragma once

#include "base/Enum.h"

namespace zt {

ZT_ENUM(CharacterType, Muscle, Scientist, Mayor);

} // namespace zt
