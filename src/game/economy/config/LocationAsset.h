#pragma once

#include "engine/render/Sprite.h"
#include "game/core/TypeReference.h"
#include "game/economy/PlantUpgrades.h"
#include "game/economy/config/ConsumerZoneSettings.h"

namespace zt {

class IAPProduct;
class LabConfig;
class MilestonePrototype;
class MusclesConfig;
class MusicTrackAsset;
class PowerSourcePrototype;
class PremiumUnlockableAsset;
class PrestigeResetSettings;
class ShopSettings;
class SpriteSheetReference;
class ZTResource;
class ZoneSettingsAsset;
enum class TriviaCategory;
struct InventoryItemClaimData;

class LocationUpgradesOverrideSettings : public Asset {
public:
    void Describe(Fields& fields) override;
    bool IsExcluded(PlantUpgrades upgrade) const { return Contains(PlantUpgradesToExclude, upgrade); }

    std::vector<PlantUpgrades> PlantUpgradesToExclude;
};

// The way into a location that needs no store purchase.
struct LocationBasicUnlockRoute {
    void Describe(Fields& fields);

    Ref<PremiumUnlockableAsset> LocationUnlocker;
    std::vector<Ref<PremiumUnlockableAsset>> BonusAssetsRoute;
};

// The configuration of one location.
class LocationAsset : public Asset {
public:
    void Describe(Fields& fields) override;
    bool Equals(const LocationAsset* other) const { return other && other->ID == ID; }
    // False too without override settings.
    bool Excludes(PlantUpgrades upgrade) const;
    // The items above the rare tier that the featured tree rewards give.
    std::vector<InventoryItemClaimData> GetFeaturedRewards() const;
    // Logs an error for every zone requirement that its invention cannot reach.
    void Validate() const;

    // Whether the world map's arrows stop here, and in which order.
    bool IsActive = true;
    int ID = 0;
    int Index = 0;
    std::string Name;
    std::string Description;
    bool IsEvent = false;
    float EventDaysSpan = 0;
    float CooldownDays = 0;
    // How often the event can be started; 0 or less is no limit.
    int PlayCap = 0;
    Sprite Logo;
    Vec2 PositionOnMap;
    Prefab VisualsPrefab;
    std::string SceneAssetName;
    // Unclaimed prestige points for each unit of cash earned.
    float TalentPointsToEarningsRatio = 0;
    Ref<PrestigeResetSettings> PrestigeSettings;
    Ref<LocationUpgradesOverrideSettings> UpgradeOverrideSettings;
    float MaximumTop = 0;
    Ref<MusclesConfig> WorkerSettings;
    Ref<zt::PowerSourcePrototype> PowerSourcePrototype;
    int StartingFuel = 0;
    zt::ConsumerPerspectiveType ConsumerPerspectiveType = zt::ConsumerPerspectiveType::FarFlat;
    Prefab ConsumerZonePrefab;
    Ref<zt::ZoneSettingsAsset> ZoneSettingsAsset;
    std::vector<ConsumerZoneSettings> ConsumerZonesSettings;
    std::vector<zt::ConsumerSettings> ConsumerSettings;
    std::vector<Ref<SpriteSheetReference>> ConsumerClaimeablesSpriteSheetReferences;
    Ref<zt::LabConfig> LabConfig;
    bool HasFactory = false;
    Ref<MusicTrackAsset> LocationStartingMusicTrack;
    zt::TriviaCategory TriviaCategory{};
    std::vector<Ref<MilestonePrototype>> RequiredMilestones;
    Ref<IAPProduct> PremiumUnlock;
    std::optional<LocationBasicUnlockRoute> BasicUnlockRoute;
    int MinPendingMilestones = 0;
    std::vector<Ref<ZTResource>> LocationResources;
    std::vector<Prefab> LocationSpecificServices;
    std::vector<MenuTypeToPrefab> LocationSpecificMenus;
    std::vector<Ref<ShopSettings>> LocationShopSettings;
    std::vector<Ref<Asset>> FeaturedTreeRewards;
    std::vector<TypeReferenceInjectableSettingsPair> LocationsInjectables;
};

} // namespace zt
