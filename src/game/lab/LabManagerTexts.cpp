/*
 * Builds the texts that tell the player what an invention gives, mostly as a current value and the
 * value after the upgrade. GetRewardDescription picks the wording by the type of invention and
 * hands over to one of the Describe methods. Power and vial figures come from LabManager's own
 * calculations with a previewed level, so a text follows any change to those formulas. Initialize
 * must have run, since the location supplies levels, plant and factory.
 */
#include "game/city/ConsumerManager.h"
#include "game/core/CalcUtils.h"
#include "game/core/RewardDescriptionSettings.h"
#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/Location.h"
#include "game/hud/TMPTags.h"
#include "game/inventory/FactoryManager.h"
#include "game/lab/LabManager.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/PowerPlant.h"

namespace zt {

namespace {

std::string FromTo(BigDouble now, BigDouble next) { return Format("{0}->{1}", now, next); }

// Joins the texts of all boosts of one level with commas; a level without boosts gives an empty
// string.
std::string DescribeBoosts(const Invention& invention, int level) {
    std::vector<std::string> amounts;
    for (const BoostSummary& summary : invention.GetBoostSummariesForLevel(level)) {
        amounts.push_back(GameManager::Instance()->UISettings->GetBoostDisplayData(summary).Text);
    }
    return Join(amounts, ", ");
}

} // namespace

std::string LabManager::GetRewardDescription(const Invention* invention,
                                             const RewardDescriptionSettings& settings) const {
    if (settings.ShowActualValues) return GetRewardDescription(invention, settings.UpgradeLevel);
    const int level = invention->GetLevel(_location->LocationAsset);
    // Levels count from 0 in the data and from 1 on screen, so a stored level of 2 reads "Lvl
    // 3->4", or just "Lvl 3" when it is the maximum.
    if (invention->IsMaxLevel(_location->LocationAsset)) return Format("{0} Lvl {1}", invention->Name(), level + 1);
    return Format("{0} Lvl {1}->{2}", invention->Name(), level + 1, level + 2);
}

std::string LabManager::GetRewardDescription(const Invention* invention, std::optional<int> levelToUpgrade) const {
    switch (invention->GetInventionType()) {
    case InventionType::Products: return DescribeProduct(*invention);
    case InventionType::Factory: return DescribeFactoryProduct(*invention);
    case InventionType::Research:
        // Without a given level the text previews the next one. An invention not yet bought has a
        // negative level, so -1 previews level 0.
        return DescribeResearch(*invention, levelToUpgrade.value_or(invention->GetLevel(_location->LocationAsset) + 1));
    }
    return {};
}

BigDouble LabManager::GetProductCashPerSecond(const Invention* product, int level) const {
    const float load = _location->PowerPlant->ConsumerManager->GetInventionExpectedLoadForTown(product, level);
    // The earning is per tick, and the factor counts two ticks to a second.
    return 2 * Location::GetCashEarningPerTickPerLoad(load);
}

std::string LabManager::DescribeProduct(const Invention& invention) const {
    const int level = invention.GetLevel(_location->LocationAsset);
    std::string cash = GetProductCashPerSecond(&invention, level).ToString();
    // At the maximum there is no next level to ask for, so only the current cash is shown.
    if (!invention.IsMaxLevel(_location->LocationAsset))
        cash += "->" + GetProductCashPerSecond(&invention, level + 1).ToString();
    return TMPTags::MONEY + "+" + cash + "/s";
}

std::string LabManager::DescribeFactoryProduct(const Invention& invention) const {
    FactoryManager* factory = _location->GetSaveable<FactoryManager>();
    std::string text;
    for (const Boost& boost : invention.GetBoosts()) {
        // Without a factory, or for boosts that have no target resource, no line is written, so
        // the text can be empty.
        if (!factory || boost.BoostedResourceTarget == ZTResourceTypes::NA) continue;
        // Null gives the present rate; passing the boost gives the rate as if it were added.
        auto rate = [&](const Boost* added) {
            return CalcUtils::FormatNumber(factory->GetProductSpawnRate(boost.BoostedResourceTarget, 1, added), 2);
        };
        text += rate(nullptr) + "/s -> " + rate(&boost) + "/s\n";
    }
    return text;
}

// Each case compares the current figure with the one at levelToUpgrade in the unit the player
// sees. Upgrades without a case give an empty text.
std::string LabManager::DescribeResearch(const Invention& invention, int levelToUpgrade) const {
    const LocationAsset* location = _location->LocationAsset;
    switch (invention.GetPlantUpgrade()) {
    case PlantUpgrades::CrankJuiceCapacityExtension: {
        const IFuelManager& fuel = *_location->PowerPlant->FuelManager;
        return FromTo(fuel.GetMaxCapacity(), fuel.GetMaxCapacity(levelToUpgrade));
    }
    case PlantUpgrades::CrankFloorExtension:
        // The reward leaves out the first one, so rewards of 2 and 3 read "3->4".
        return FromTo(invention.GetReward(location) + 1, invention.GetReward(location, levelToUpgrade) + 1);
    case PlantUpgrades::VialExtension: return FromTo(GetMaxVials(), GetMaxVials(levelToUpgrade));
    case PlantUpgrades::ResearchPowerExtension:
        return FromTo(GetLabPower().MaxPower, GetLabPower(levelToUpgrade).MaxPower) + "W";
    case PlantUpgrades::Transformers: return "Allow the upgrading of certain zones.";
    case PlantUpgrades::AutoVialCollectorGrease: {
        // The collector's reward is per second and the grease's per minute, hence the 60. A
        // collector at 0.5 with grease going from 6 to 9 reads "36/m->39/m".
        const BigDouble collector = RewardOf(PlantUpgrades::AutoVialCollector) * 60;
        return Format("{0}/m->{1}/m", collector + invention.GetReward(location),
                      collector + invention.GetReward(location, levelToUpgrade));
    }
    case PlantUpgrades::OtherRewards: {
        const int level = invention.GetLevel(location);
        const std::string next = DescribeBoosts(invention, level + 1);
        // Below level 0 nothing is owned yet, so there is no current side to show.
        return level < 0 ? next : DescribeBoosts(invention, level) + "->" + next;
    }
    default: return {};
    }
}

} // namespace zt
