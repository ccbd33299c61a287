/*
 * Holds the rules for one scientist: how power, reward and upgrade cost grow with level, and how
 * hiring, pausing and resets change the saved record. All lasting state sits in that record, while
 * the maximum power is cached beside it and must be refreshed when level or items change. Payment
 * and the lists of who works where are left to ScientistManager, which calls these methods.
 */
#include "game/lab/Scientist.h"

#include "game/core/Analytics.h"
#include "game/economy/Location.h"
#include "game/hud/TMPTags.h"
#include "game/inventory/InventoryManager.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/config/ScientistConfig.h"
#include "game/progression/config/PrestigeResetSettings.h"

namespace zt {

namespace {

// Two decimals at most: 6.6875005 reads "6.69" and 2 reads "2". A bonus without a text adds
// nothing.
std::string DescribeBonus(ScientistBonus bonus, float bonusAmount) {
    // A product of several multipliers carries float noise ("6.6875005") that no player needs to read.
    const std::string amount = ToText(bonusAmount, "0.##");
    switch (bonus) {
    case ScientistBonus::IncreasedVialCapacity:
        return Format("{0} Increase vial capacity by {1}x\n", TMPTags::RESEARCH, amount);
    case ScientistBonus::IncreasedProductsUsage:
        return Format("{0} Increase products usage by {1}x\n", TMPTags::LOAD, amount);
    case ScientistBonus::IncreasedTurbinesEfficiency:
        return Format("{0} Increase turbines efficiency by {1}x\n", TMPTags::POWER, amount);
    case ScientistBonus::AutoVialCollectorGrease:
        return Format("{0} Increase auto vial collector efficiency by {1}x\n", TMPTags::RESEARCH, amount);
    default: return {};
    }
}

} // namespace

Scientist::Scientist(ScientistPrototype* prototype, const ScientistConfig* config)
    : _prototype(prototype), _config(config) {
    auto fresh = std::make_shared<ScientistSavedProperties>();
    // ID() reads the record, so the UID has to be in it before the record is used.
    fresh->ProrotypeUID = prototype->UID;
    Load(fresh);
}

// The record is shared, not copied: later changes are written straight into it. The power is
// recalculated after the swap because it depends on the new level.
void Scientist::Load(std::shared_ptr<ScientistSavedProperties> saved) {
    _savedProperties = std::move(saved);
    _maxPower = GetMaxPower();
}

void Scientist::UpdateState() {
    _maxPower = GetMaxPower();
    // The cached power is refreshed before this, so listeners that read MaxPower get the new
    // value.
    UpdateStateRequest.Raise();
    ScientistManager::Instance()->NotifyScientistChanged(this);
}

const SkinSettings& Scientist::GetSkinSettings() const { return _prototype->GetSkinWornBy(this); }

const SkinSettings& Scientist::GetSkinSettingsByEquippedItem(const InventoryItemPrototype* item) const {
    return _prototype->GetSkinSettingsByEquippedItem(item);
}

// With 10 levels per tier, levels 1 to 10 are tier 0 and level 11 starts tier 1. A setting of 0
// turns tiers off and avoids a division by zero.
int Scientist::GetTier() const { return _config->LevelsPerTier == 0 ? 0 : (Level() - 1) / _config->LevelsPerTier; }

// Growth is linear within a tier and jumps at each new one. With base 100, multiplier 0.1 and 10
// levels per tier, level 10 gives 190 and level 11 gives 300.
float Scientist::GrowWithLevel(float base, float multiplier) const {
    return base + multiplier * static_cast<float>(Level() - 1) * static_cast<float>(GetTier() + 1) * base;
}

float Scientist::GetMaxPower() const {
    const float power = GrowWithLevel(_prototype->BasePowerPerSecond, _config->MaxPowerLevelMultiplier);
    return InventoryManager::Instance()
        ->GetTotalEquippedItemsBoostValue(this, BoostAttribute::MaxResearchPower)
        .ApplyBoost(power)
        .ToFloat();
}

ZTCost Scientist::GetUpgradeCost() const {
    if (Level() >= _prototype->MaxLevel) return {BigDouble::NaN(), _prototype->UpgradeCostType};
    // The exponent is the current level, so with a power base of 1.5 and a first cost of 100,
    // leaving level 1 costs 150 and leaving level 2 costs 225.
    const float growth = std::pow(_config->UpgradeCostPowerBase, static_cast<float>(Level()));
    return {growth * static_cast<float>(_prototype->FirstUpgradeCost), _prototype->UpgradeCostType};
}

float Scientist::GetRewardAmount() const {
    // At level 0 the formula's Level() - 1 would be negative and pull the reward below its base.
    if (Level() == 0) return _prototype->BaseReward;
    return GrowWithLevel(_prototype->BaseReward, _prototype->RewardLevelMultiplier);
}

std::string Scientist::GetRewardDescription() const {
    std::string text;
    for (ScientistBonus bonus : _prototype->ScientistBonuses) text += DescribeBonus(bonus, GetRewardAmount());
    return text;
}

void Scientist::Hire(const Location* location) {
    _savedProperties->IsHired = true;
    _savedProperties->Level = 1;
    // Resume does not refresh the cached power, so it is done here once the level is set.
    _maxPower = GetMaxPower();
    Resume(location);
}

void Scientist::Resume(const Location* location) {
    _savedProperties->IsActive = true;
    Transfer(location);
}

void Scientist::Transfer(const Location* location) { _savedProperties->CurrentLocationID = location->ID(); }

// Takes no payment; ScientistManager::UpgradeScientist does that first. The event logs the level
// just reached.
void Scientist::Upgrade() {
    ++_savedProperties->Level;
    Analytics::LogEvent("scientist_upgrade", {{"scientist_name", Name()}, {"level", int64_t{Level()}}});
    UpdateState();
}

void Scientist::DowngradeToLevel(int level) {
    _savedProperties->Level = level;
    UpdateState();
}

void Scientist::Reset(const PrestigeResetSettings* settings) {
    // Settings that spare scientists leave the whole record untouched.
    if (!settings->ShouldReset(ResettableType::Scientist)) return;
    _savedProperties->IsActive = false;
    _savedProperties->Level = 1;
    _savedProperties->IsHired = _prototype->StartsHireable;
    UpdateState();
}

} // namespace zt
