/*
 * Fills the zone page of the menu for the zone it is given. ShowZone sorts the zone into one of
 * three cases: a locked zone gets a sticky note with its unlock price, an upgradeable one gets the
 * demands of its upgrade, and another unlocked zone gets a note on why it can't be upgraded. The
 * rewards are filled for unlocked zones in both cases. What is shown comes from the zone's own
 * results, and the page changes nothing in the town.
 */
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/city/ui/AddConsumerMenu.h"
#include "game/city/ui/InventionAvailableIndicator.h"
#include "game/core/CalcUtils.h"
#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/hud/ui/FieldWithIconAndSlider.h"
#include "game/plant/PowerPlant.h"

namespace zt {
namespace {

using LimitReason = ZoneUpgradePossibleResult::ZoneUpgradeLimitReason;

// Titles the requirement on a locked zone's note. A cost type without a case throws, so a new kind
// of unlock cost needs its label here.
const char* RequirementLabel(RequirementType costType) {
    switch (costType) {
    case RequirementType::Coin: return "Required Cash";
    case RequirementType::Vials: return "Required Vials";
    case RequirementType::LocationEarningRate: return "Required Earning Rate (Per Second)";
    case RequirementType::LocationResearchRate: return "Required Research Rate (Per Minute)";
    case RequirementType::TotalFactoryProduction: return "Combined Factory Production Rate";
    case RequirementType::ChristmasSantaPoints: return "Required Christmas Points";
    case RequirementType::ChristmasSantaGifts: return "Required Gifts";
    default: throw Error(ErrorKind::InvalidOperation, Format("No support for zone unlock cost of {0}", costType));
    }
}

} // namespace

// Sets the sections both on and off, so nothing of the zone shown before is left when the player
// moves to another.
void AddConsumerMenu::ShowZone(const BuildingZone& zone) {
    ZoneUpgradePossibleResult result = zone.GetIsUpgradeableResult();
    bool isLocked = !zone.IsUnlocked.Value();
    // Means that no limit stands in the way, not that the player can pay now; that is
    // IsUpgradePossible, which drives the upgrade button below.
    bool isUpgradeable = !isLocked && result.UpgradeLimitReason == LimitReason::None;
    _manageZoneUpgradesSection->SetActive(isUpgradeable);
    _stickyNotesSection->SetActive(!isUpgradeable);
    _stickyNoteButton->SetActive(isLocked);
    _stickyNoteRequirementField->SetActive(isLocked);
    // Hidden first; ShowUnlockRequirement alone may turn it on again, so an unlocked zone doesn't
    // keep a locked one's reason.
    _stickyNoteReason->SetActive(false);
    if (isLocked) {
        ShowUnlockRequirement(zone);
        return;
    }

    ShowZoneRewards(result);
    _manageZoneUpgradeButton->SetInteractable(result.IsUpgradePossible);
    if (isUpgradeable) {
        ShowUpgradeDemands(zone, result);
    } else if (result.UpgradeLimitReason == LimitReason::IsMaxLevel) {
        _stickyNotesLabel->SetText("Congrats! Zone is fully upgraded");
    } else {
        // Reached for any limit reason but None and IsMaxLevel, so a newly added reason would be
        // explained with this text too.
        _stickyNotesLabel->SetText(
            Format("Unlock Upgradeable Zones in the {0} to upgrade this zone.", "<sprite=\"skill_tree\" index=0>"));
    }
}

// Lays out one field for each boost behind the cash field, which this method leaves alone.
void AddConsumerMenu::ShowZoneRewards(const ZoneUpgradePossibleResult& result) {
    const UISettings& settings = *GameManager::Instance()->UISettings;
    // The first child is the zone's cash.
    std::vector<Ref<GameObject>> fields =
        FitChildren(*_manageZoneRewardsLayoutGroup, _rewardFieldPrefab, 1 + result.Boosts.size());
    // Starts past the cash field. The list was fitted to one more than the number of boosts, so
    // the index stays in range.
    size_t index = 1;
    for (const auto& [attribute, summary] : result.Boosts) {
        // Applied to zero, so that the value holds no base amount.
        BigDouble value = summary.ApplyBoost(0);
        std::string text;
        // Per-tick amounts are doubled to read per second: 4 becomes +8/s. The other attributes
        // are shown as percentages.
        if (IsPaidPerTick(attribute) || attribute == BoostAttribute::None) {
            text = Format("+{0}/s", value * 2);
        } else {
            // Percentages are configured as fractions: shown bare, a reward of +27% would read +0.27%.
            bool isFraction =
                settings.StatsSettings.GetBoostUISettings(attribute).BoostValueType == BoostValueType::Percent;
            // A fraction of 0.27 and a plain value of 27 both read +27%.
            text = Format("+{0}%", isFraction ? value * 100 : value);
        }
        fields[index++]->GetComponent<FieldWithIcon>()->Initialize(settings.GetBoostDisplayData(summary).SmallIcon,
                                                                   text);
    }
}

// Shows each demand as what the town has against what the upgrade needs. ShowZone calls it for
// upgradeable zones only.
void AddConsumerMenu::ShowUpgradeDemands(const BuildingZone& zone, const ZoneUpgradePossibleResult& result) {
    _manageZoneCostDemandField->SetProgress((result.ResourceAmount / result.ResourceRequirements).ToFloat());
    _manageZoneCostDemandField->SetText(result.ResourceRequirements.ToString());
    _manageZoneCostDemandField->SetIcon(CostSprite(result.ResourceCostType));
    _manazeZoneLoadDemandField->SetProgress(result.PowerRatio);
    _manazeZoneLoadDemandField->SetText(CalcUtils::FormatNumber(result.RequiredPower, 0) + "w");
    _manageZoneOccupancyDemandField->SetText(ToText(result.MaxOccupancy));
    // Cast before dividing, because with whole-number counts 3 occupants of 4 would come to 0
    // instead of 0.75.
    _manageZoneOccupancyDemandField->SetProgress(static_cast<float>(result.Occupants) /
                                                 static_cast<float>(result.MaxOccupancy));
    // Per tick to per second again, by the same factor of 2 as in the rewards.
    _manageZoneRpsRewardField->SetText(Format("{0}/s", zone.GetZoneRevenuePerTick() * 2));

    const std::vector<InventionAndLevelRequirement>& required = zone.GetRequiredInventions()->InventionRequirements;
    // Pairs requirements with indicators by position: with two inventions and three indicators,
    // the third indicator is hidden.
    for (size_t i = 0; i < _availableInventionIndicators.size(); ++i) {
        InventionAvailableIndicator& indicator = *_availableInventionIndicators[i];
        indicator.SetActive(i < required.size());
        // Past the last requirement there is nothing to read, and required[i] would be out of
        // range.
        if (i >= required.size()) continue;
        // The level is shown one higher than it is stored, so a stored 0 reads 1.
        indicator.SetInvention(required[i].Invention, ToText(required[i].Level + 1),
                               Contains(result.FulfilledUpgrades, required[i].Invention));
    }
}

// Handles two kinds of condition: a rate that the zone reports, or a price paid from what the
// player holds.
void AddConsumerMenu::ShowUnlockRequirement(const BuildingZone& zone) {
    auto [cost, costType] = zone.GetUnlockCost();
    // Looked up before the note is written, so an unsupported cost type throws with the note's
    // texts untouched.
    const char* label = RequirementLabel(costType);
    std::optional<BigDouble> rate = zone.GetUnlockRate();
    _stickyNoteButtonAction = [this] { OnUnlockZoneClick(); };
    _stickyNotesLabel->SetText("Unlock Zone");
    _stickyNoteButtonLabel->SetText("Unlock");
    _stickyNoteButton->SetInteractable(zone.IsUnlockPossible());
    _stickyNoteRequirementField->Initialize(CostSprite(costType), label, rate.has_value());
    // Takes the current amount and the goal: the zone's rate where there is one, otherwise the
    // player's holding of that currency.
    _stickyNoteRequirementField->SetProgress(rate ? *rate : GameManager::Instance()->GetCurrencyAmount(costType), cost);
    // A price is not all that a zone asks: the town must have no room left, which nothing else on the note says.
    Ref<BuildingZone> zoneWithRoom = rate ? nullptr : ZoneWithRoom();
    // A zone unlocked by a rate got null above, so it shows no reason even when another zone has
    // room.
    _stickyNoteReason->SetActive(zoneWithRoom != nullptr);
    if (zoneWithRoom) _stickyNoteReason->SetText(Format("First fill {0}", zoneWithRoom->GetName()));
}

// Returns the zone to be filled before another can be bought. Null means that no such zone was
// found, which includes having no active location, no plant or no town map.
Ref<BuildingZone> AddConsumerMenu::ZoneWithRoom() {
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    if (!location || !location->PowerPlant) return nullptr;
    const ConsumerManager& city = *location->PowerPlant->ConsumerManager;
    // The && binds tighter than the ?:, so the map is asked only when a slot is free and the map
    // exists.
    return city.IsBuildingSlotAvailable() && city.TownMap ? city.TownMap->GetZoneToFill() : nullptr;
}

} // namespace zt
