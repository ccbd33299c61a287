#pragma once

#include "base/Enum.h"

namespace zt {

// Global upgrades are claimed once for the whole game, local ones in each location.
ZT_ENUM(UpgradeScope, Inactive, Global, Local, Either);
ZT_ENUM(UpgradeSubscriptionEvent, Claim, ShowMe, UpgradeAvailable);
ZT_ENUM(InventionType, Products, Research, Factory);
ZT_ENUM(ApplianceLoadDistributionType, House, Zone, Plant);
ZT_ENUM(CostCalculationType, Exponent, List);
ZT_ENUM(UpgradeCloseOption, Default, AlwaysClosesMenuOnClaim, NeverClosesMenuOnClaim);
ZT_ENUM(SideNotificationPosition, TopLeft, BottomLeft, TopRight, BottomRight);

} // namespace zt
