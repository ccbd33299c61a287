/*
 * Groups what can be fortified; Unassigned, at -1, marks no group.
 */
#pragma once

#include "base/Enum.h"

namespace zt {

ZT_ENUM(FortificationCategories, Unassigned = -1, Turbines, Workers, Scientists, Inventions, City);

} // namespace zt
