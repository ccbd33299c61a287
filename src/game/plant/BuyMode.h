#pragma once

#include "base/Enum.h"

namespace zt {

ZT_ENUM(BuyMode, Single, Ten, Max);

} // namespace zt
