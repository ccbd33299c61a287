/*
 * Lists the categories into which the ability trees are divided.
 */
#pragma once

#include "base/Enum.h"

namespace zt {

ZT_ENUM(AbilityTreeCategory, Science, Power, City);

} // namespace zt
