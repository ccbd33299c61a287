#include "game/economy/config/InventionPrototype.h"

#include "game/core/ZTTag.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/config/AudioAsset.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

void InventionLocationSettingsAsset::Describe(Fields& fields) {
    FIELDS(CostType, CostCalculationType, CostList, InitialCost, CostPowerBase, BenefitPerLevel, HasMaxLevel, MaxLevel,
           ExcludeFromInventionsMenu, HasPredefinedFortificationTiers, FortificationTiers);
}

void InventionSettingsByLocation::Describe(Fields& fields) { FIELDS(LocationAsset, LocationSettingsAsset); }

void InventionPrototype::Describe(Fields& fields) {
    FIELDS(UID, Name, Description, RewardDescription, Index, InventionType, Tags, UnlockingAbility,
           InventionSettingsByLocations, NeverShowSideNotification, HasShowMe, SideNotificationShowOncePerSession,
           CloseOption, SideNotificationPosition, AudioAssets, Boosts, YearOfInvention, MenuSprite, SabotageIcon);
}

const InventionSettingsByLocation* InventionPrototype::GetInventionSettingsByLocation(
    const LocationAsset* location) const {
    return FindIf(InventionSettingsByLocations,
                  [&](const InventionSettingsByLocation& entry) { return entry.LocationAsset->Equals(location); });
}

void ApplianceInventionPrototype::Describe(Fields& fields) {
    InventionPrototype::Describe(fields);
    FIELDS(Load, LoadIncreaseBaseFactor, UsagePerDay, CompletedImage, LoadDistributionType);
}

void ResearchInvention::Describe(Fields& fields) {
    InventionPrototype::Describe(fields);
    FIELDS(PlantUpgrade);
}

} // namespace zt
