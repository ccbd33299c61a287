/*
 * Answers questions about one location's configuration: which plant upgrades it excludes, which
 * featured rewards are rare enough to show, and whether its zones demand invention levels that
 * cannot be reached there. Validation combines the location's zone requirements with each
 * invention's settings for this same location.
 */
#include "game/economy/config/LocationAsset.h"

#include "game/city/config/ZoneSettingsAsset.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/config/MusicTrackAsset.h"
#include "game/hud/config/SpriteSheetReference.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/lab/config/LabConfig.h"
#include "game/plant/config/MusclesConfig.h"
#include "game/plant/config/PowerSourcePrototype.h"
#include "game/progression/TriviaCategory.h"
#include "game/progression/config/MilestonePrototype.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/shop/IReward.h"
#include "game/shop/config/IAPProduct.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "game/shop/config/ShopSettings.h"

namespace zt {

void LocationUpgradesOverrideSettings::Describe(Fields& fields) { FIELDS(PlantUpgradesToExclude); }

void LocationBasicUnlockRoute::Describe(Fields& fields) { FIELDS(LocationUnlocker, BonusAssetsRoute); }

// The field list is split over several FIELDS calls that together form one description.
void LocationAsset::Describe(Fields& fields) {
    FIELDS(IsActive, ID, Index, Name, Description, IsEvent, EventDaysSpan, CooldownDays, PlayCap, Logo, PositionOnMap,
           VisualsPrefab, SceneAssetName, TalentPointsToEarningsRatio, PrestigeSettings, UpgradeOverrideSettings,
           MaximumTop, WorkerSettings, PowerSourcePrototype, StartingFuel);
    FIELDS(ConsumerPerspectiveType, ConsumerZonePrefab, ZoneSettingsAsset, ConsumerZonesSettings, ConsumerSettings,
           ConsumerClaimeablesSpriteSheetReferences, LabConfig, HasFactory, LocationStartingMusicTrack, TriviaCategory);
    FIELDS(RequiredMilestones, PremiumUnlock, BasicUnlockRoute, MinPendingMilestones, LocationResources,
           LocationSpecificServices, LocationSpecificMenus, LocationShopSettings, FeaturedTreeRewards,
           LocationsInjectables);
}

bool LocationAsset::Excludes(PlantUpgrades upgrade) const {
    return UpgradeOverrideSettings && UpgradeOverrideSettings->IsExcluded(upgrade);
}

std::vector<InventoryItemClaimData> LocationAsset::GetFeaturedRewards() const {
    std::vector<InventoryItemClaimData> featured;
    // The list holds general assets, so each is tested for the reward interface, and those without
    // it are skipped.
    for (Asset* asset : FeaturedTreeRewards) {
        auto* reward = dynamic_cast<IReward*>(asset);
        if (!reward) continue;
        InventoryItemClaimData claim = reward->GetClaimData();
        // The comparison is strict, so an item of exactly the Rare tier is left out, as is a claim
        // that names no item.
        if (claim.ItemPrototype && claim.ItemPrototype->ItemTier > InventoryItemTier::Rare) featured.push_back(claim);
    }
    return featured;
}

// Problems are only logged, so one pass reports all of them and the caller gets no result. Every
// requirement must have its invention set, because it is dereferenced without a test.
void LocationAsset::Validate() const {
    for (const ConsumerZoneSettings& zone : ConsumerZonesSettings) {
        for (const ZoneUpgradeInventionRequirements& upgrade : zone.RequiredInventionsPerLevel) {
            for (const auto& [invention, level] : upgrade.InventionRequirements) {
                const InventionSettingsByLocation* entry = invention->GetInventionSettingsByLocation(this);
                // An invention that has no settings for this location is passed over without a
                // message.
                if (!entry) continue;
                const InventionLocationSettingsAsset& settings = *entry->LocationSettingsAsset;
                // With MaxLevel 10, a requirement of level 10 passes and one of level 12 is
                // logged. An invention without a maximum level can meet any requirement.
                if (!settings.HasMaxLevel || settings.MaxLevel >= level) continue;
                Log::Error(
                    Format("Invention requirement for invention {0} in zone {1} of location {2} has a level "
                           "requirement of {3} while invention can only reach level {4}",
                           invention->Name, zone.ID, Name, level, settings.MaxLevel));
            }
        }
    }
}

} // namespace zt
