/*
 * Lists the fields of the invention assets and finds an invention's settings for a given location.
 * The lookup goes through an index by location ID that is built once, on first use.
 */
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
    // List entries added or reordered after this point are not noticed. The index holds positions
    // in the list, not pointers to its entries.
    if (!_inventionSettingsByLocationDictionary) {
        OrderedMap<int, size_t> byLocation;
        for (size_t i = 0; i < InventionSettingsByLocations.size(); ++i) {
            // Two settings for one place would leave its price to the order of the list.
            int id = InventionSettingsByLocations[i].LocationAsset->ID;
            // emplace refuses an ID that is already present. The throw leaves the member unset, so
            // a later lookup builds again and fails the same way.
            if (!byLocation.emplace(id, i).second)
                throw Error(ErrorKind::Content, Format("{0} has two settings for location {1}", UID, id));
        }
        _inventionSettingsByLocationDictionary = std::move(byLocation);
    }
    const size_t* index = location ? _inventionSettingsByLocationDictionary->Find(location->ID) : nullptr;
    // The pointer leads into the asset's own list and is valid only while that list is unchanged.
    return index ? &InventionSettingsByLocations[*index] : nullptr;
}

void ApplianceInventionPrototype::Describe(Fields& fields) {
    // Without the base call the shared invention fields would be left out.
    InventionPrototype::Describe(fields);
    FIELDS(Load, LoadIncreaseBaseFactor, UsagePerDay, CompletedImage, LoadDistributionType);
}

void ResearchInvention::Describe(Fields& fields) {
    InventionPrototype::Describe(fields);
    FIELDS(PlantUpgrade);
}

} // namespace zt
