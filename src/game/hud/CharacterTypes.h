#pragma once

#include "base/Enum.h"

namespace zt {

// The speakers of barks.
ZT_ENUM(CharacterTypes, Dorozi = 0, Dudez, Mayor);

} // namespace zt
