/*
 * Works out what an invention costs, yields and allows at its level in a given location, and
 * changes that level. Levels sit in a map by location ID, while fixed data comes from the
 * prototype, whose settings for each location supply prices, limits and benefits. GetLevel feeds
 * the calculations: GetCost looks one level ahead, while GetReward and the appliance distribution
 * count the levels from 0 upward. Claim and Downgrade write the map and nothing else, so payment
 * and telling others are left to the caller.
 */
#include "game/economy/Invention.h"

#include "game/core/RewardDescriptionSettings.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/TMPTags.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/shop/PurchasedItemsManager.h"

namespace zt {
namespace {

// Needs an active location with a lab, so the reward texts below cannot be asked for between
// locations.
LabManager& ActiveLaboratory() { return *LocationsManager::Instance()->ActiveLocation->Lab->LabManager; }

// The colour tag goes on first, so the outline tag encloses it.
std::string Decorate(const std::string& text) {
    return TMPTags::GetOutlineMaterialTag(TMPTags::GetColoredTextTag("FFF", text));
}

// With a base of 2 and an initial cost of 10, level 0 costs 10 and level 3 costs 80. Beyond the
// float range the first result is infinite, and the same formula is worked out again in BigDouble.
BigDouble ExponentCost(const InventionLocationSettingsAsset& settings, int level) {
    float cost = std::pow(settings.CostPowerBase, static_cast<float>(level)) * static_cast<float>(settings.InitialCost);
    // Prices are single-precision figures for as long as they fit.
    return std::isfinite(cost) ? BigDouble(cost) : BigDouble::Pow(settings.CostPowerBase, level) * settings.InitialCost;
}

} // namespace

Invention::Invention(std::string uid, OrderedMap<int, int> claims)
    : _uid(std::move(uid)), _claimedLocationsLevels(std::move(claims)) {}

// _uid is read through m_prototype, which works because m_prototype is declared, and so
// initialized, before it.
Invention::Invention(InventionPrototype* prototype) : m_prototype(prototype), _uid(m_prototype->UID) {}

// The prototype is not among the described fields, so a record read back has none and serves as a
// source for Load.
void Invention::Describe(Fields& fields) {
    fields.Add("UID", _uid);
    FIELDS(_claimedLocationsLevels, _fortifiedLocationsLevels);
}

// This getter and those below read the prototype, so they must not be called on a bare saved
// record.
std::string Invention::Name() const { return m_prototype->Name; }
std::string Invention::Description() const { return m_prototype->Description; }
Sprite Invention::GetIcon() const { return m_prototype->MenuSprite; }
InventionType Invention::GetInventionType() const { return m_prototype->InventionType; }
bool Invention::HasShowMe() const { return m_prototype->HasShowMe; }
UpgradeCloseOption Invention::CloseOption() const { return m_prototype->CloseOption; }
SideNotificationPosition Invention::GetSideNotificationPosition() const {
    return m_prototype->SideNotificationPosition;
}
bool Invention::SideNotificationShowOncePerSession() const { return m_prototype->SideNotificationShowOncePerSession; }
bool Invention::NeverShowSideNotification() const { return m_prototype->NeverShowSideNotification; }
int Invention::YearOfInvention() const { return m_prototype->YearOfInvention; }
const std::vector<Ref<AudioAsset>>& Invention::AudioAssets() const { return m_prototype->AudioAssets; }
const std::vector<Ref<ZTTag>>& Invention::Tags() const { return m_prototype->Tags; }
const std::vector<Boost>& Invention::GetBoosts() const { return m_prototype->Boosts; }
int Invention::GetIndex() const { return m_prototype->Index; }
Ref<AbilityPrototype> Invention::GetUnlockingAbilityPrototype() const { return m_prototype->UnlockingAbility; }

// Undefined stands for an invention whose prototype is not a ResearchInvention.
PlantUpgrades Invention::GetPlantUpgrade() const {
    Ref<ResearchInvention> research = m_prototype.As<ResearchInvention>();
    return research ? research->PlantUpgrade : PlantUpgrades::Undefined;
}

// Replaces both maps whole instead of merging, so a location that the record lacks loses its claim
// and tier. Loading a default-constructed Invention therefore clears them all. The ID and
// prototype stay as they were.
void Invention::Load(const IUpgrade& record) {
    auto* local = dynamic_cast<const ILocalUpgrade*>(&record);
    if (!local) throw Error("InvalidCastException", "upgrade to load in Invention must be of type ILocalUpgrade");
    _claimedLocationsLevels = local->GetClaimedLocationsAndLevels();
    _fortifiedLocationsLevels = local->GetFortifiedLocationsAndTiers();
}

const InventionSettingsByLocation* Invention::GetInventionSettingsByLocation(const LocationAsset* location) const {
    return m_prototype->GetInventionSettingsByLocation(location);
}

// For callers that cannot go on without settings. Where a location may be unconfigured, ask
// ExistsIn first.
const InventionLocationSettingsAsset* Invention::GetInventionLocationSettings(const LocationAsset* location) const {
    const InventionSettingsByLocation* entry = GetInventionSettingsByLocation(location);
    if (!entry) {
        throw Error(ErrorKind::InvalidOperation,
                    Format("{0} has no settings for {1}", Name(), location ? location->Name : "a missing location"));
    }
    return &*entry->LocationSettingsAsset;
}

bool Invention::HasMaxLevel(const LocationAsset* location) const {
    return GetInventionLocationSettings(location)->HasMaxLevel;
}

// -1 means that there is no limit, so check for it before comparing the result with a level.
int Invention::GetMaxLevel(const LocationAsset* location) const {
    return HasMaxLevel(location) ? GetInventionLocationSettings(location)->MaxLevel : -1;
}

// A null location and a missing entry both read as -1, one below the first level, so adding 1
// gives the right next level for a new invention too.
int Invention::GetLevel(const LocationAsset* location) const {
    return location ? _claimedLocationsLevels.GetOr(location->ID, -1) : -1;
}

// The entry itself is the claim, so an invention at level 0 counts as claimed.
bool Invention::IsClaimed(const LocationAsset* location) const {
    return location && _claimedLocationsLevels.contains(location->ID);
}

bool Invention::ExistsIn(const LocationAsset* location) const {
    return GetInventionSettingsByLocation(location) != nullptr;
}

// The claim is tested first because HasMaxLevel throws where there are no settings. A stored level
// above the limit still counts as the maximum.
bool Invention::IsMaxLevel(const LocationAsset* location) const {
    return IsClaimed(location) && HasMaxLevel(location) && GetLevel(location) >= GetMaxLevel(location);
}

// A first claim goes from -1 to 0, and a first claim of 3 ends at level 2. A negative amount
// lowers a claimed level but stops at 0, so level 2 with -5 gives 0. Without a claim, an amount of
// 0 or less stores nothing. The maximum level is not enforced here.
int Invention::Claim(const LocationAsset* location, int amount) {
    if (amount <= 0 && !IsClaimed(location)) return -1;
    int level = std::max(0, GetLevel(location) + amount);
    _claimedLocationsLevels[location->ID] = level;
    return level;
}

// Stores the target as given, without comparing it with the current level, and creates the claim
// if there was none.
void Invention::Downgrade(const LocationAsset* location, int targetLevel) {
    _claimedLocationsLevels[location->ID] = targetLevel;
}

ZTCost Invention::GetCost(const LocationAsset* location) const {
    const InventionLocationSettingsAsset& settings = *GetInventionLocationSettings(location);
    if (IsMaxLevel(location)) return {BigDouble::NaN(), settings.CostType};
    // An unclaimed invention is at -1, so its first price is that of level 0, the first entry of
    // CostList.
    int next = GetLevel(location) + 1;
    BigDouble cost = settings.IsExponentCostType() ? ExponentCost(settings, next) : At(settings.CostList, next);
    // Fractions are dropped last: a base of 1.5 and an initial cost of 5 give 7.5 for level 1,
    // charged as 7.
    return {BigDouble::Floor(cost), settings.CostType};
}

// The total of all levels up to the given one, not the gain of the last: a benefit of 25 at level
// 3 gives 25 × 4 = 100. Without a level, the current one is used.
BigDouble Invention::GetReward(const LocationAsset* location, std::optional<int> level) const {
    // Unclaimed is -1 and makes 0 levels, hence no reward. The 64-bit 1 keeps the sum from
    // overflowing.
    int64_t levels = int64_t{1} + level.value_or(GetLevel(location));
    // A feature's group may hold inventions that exist only in other locations.
    if (levels == 0 || !GetInventionSettingsByLocation(location)) return 0;
    float factor = 1;
    // Owned boosts apply to the products of this one location; otherwise the factor stays 1.
    if (location->ID == CHRISTMAS_LOCATION_ID && GetInventionType() == InventionType::Products) {
        BoostSummary owned =
            PurchasedItemsManager::Instance()->GetOwnedBoostSummaries(BoostAttribute::ChristmasToysProduction);
        factor = owned.ApplyBoost(1).ToFloat();
    }
    return factor * static_cast<float>(GetInventionLocationSettings(location)->BenefitPerLevel * levels);
}

std::string Invention::GetRewardDescription(bool decorate) const {
    std::string text = ActiveLaboratory().GetRewardDescription(this, std::optional<int>());
    return decorate ? Decorate(text) : text;
}

std::string Invention::GetRewardDescription(const RewardDescriptionSettings& settings) const {
    std::string text = settings.Decorate
                           ? Decorate(ActiveLaboratory().GetRewardDescription(this, settings.UpgradeLevel))
                           : ActiveLaboratory().GetRewardDescription(this, settings);
    return settings.IncludeRewardName ? Format("{0}:{1}", Name(), text) : text;
}

// Each boost is entered once for every level reached, so level 2 enters it three times. Boosts
// with the same target share a summary, and resource summaries come before attribute ones.
std::vector<BoostSummary> Invention::GetBoostSummariesForLevel(int level) const {
    if (level < 0) return {};
    OrderedMap<ZTResourceTypes, std::vector<BoostEntry>> byResource;
    OrderedMap<BoostAttribute, std::vector<BoostEntry>> byAttribute;
    for (const Boost& boost : GetBoosts()) {
        bool hasTarget = boost.BoostedResourceTarget != ZTResourceTypes::NA;
        if (!hasTarget && boost.BoostAttribute == BoostAttribute::None)
            throw Error(ErrorKind::InvalidOperation, "Boost cannot not be target resource or attribute");
        // A boost with both a resource and an attribute is filed under the resource.
        auto& entries = hasTarget ? byResource[boost.BoostedResourceTarget] : byAttribute[boost.BoostAttribute];
        entries.insert(entries.end(), static_cast<size_t>(level) + 1, BoostEntry(boost));
    }

    std::vector<BoostSummary> summaries;
    for (const auto& [resource, entries] : byResource) summaries.emplace_back(resource, entries);
    for (const auto& [attribute, entries] : byAttribute) summaries.emplace_back(attribute, entries);
    return summaries;
}

bool Invention::HasLoadRequirement() const { return GetInventionType() != InventionType::Research; }

const ApplianceInventionPrototype& Invention::Appliance() const {
    Ref<ApplianceInventionPrototype> appliance = m_prototype.As<ApplianceInventionPrototype>();
    if (!appliance) throw Error("Invention is not an appliance invention");
    return *appliance;
}

float Invention::GetApplianceBaseLoad() const { return Appliance().Load; }

float Invention::LoadIncreaseBaseFactor() const { return Appliance().LoadIncreaseBaseFactor; }

ApplianceLoadDistributionType Invention::GetApplianceLoadDistributionType() const {
    return Appliance().LoadDistributionType;
}

float Invention::GetApplianceDistribution(const LocationAsset* location) const {
    return GetApplianceDistribution(location, GetLevel(location));
}

// The benefit is a percentage here: 5 at level 3 gives 5 × 4 = 20, returned as 0.2. Unclaimed
// gives 0, but a location without settings throws, unlike in GetReward.
float Invention::GetApplianceDistribution(const LocationAsset* location, int level) const {
    int64_t percent = GetInventionLocationSettings(location)->BenefitPerLevel * (int64_t{1} + level);
    return static_cast<float>(percent) * 0.01f;
}

} // namespace zt
