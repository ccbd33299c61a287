/*
 * Fills the build page of the menu: a toggle for each consumer type, the rewards and demands of
 * the next consumer, and the message for a town whose zones are full. A toggle that is turned on
 * raises ConsumerPrototypeChanged, and NewConsumerTaskWidget passes the choice to the consumer
 * manager. The widget hands the next consumer back through SetNextConsumerState, which looks up
 * its toggle in _consumerToggles. SetConsumerToggles must therefore have run for that consumer's
 * zone first.
 */
#include "game/city/config/ConsumerPrototype.h"
#include "game/city/ui/AddConsumerMenu.h"
#include "game/city/ui/ZTToggleButton.h"
#include "game/core/CalcUtils.h"
#include "game/core/TransformExtensions.h"
#include "game/core/ZTLogger.h"
#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/hud/ui/FieldWithIconAndSlider.h"

namespace zt {

// Replaces the whole row, so the map and the child objects stay in step. An empty list leaves no
// toggles and raises no event.
void AddConsumerMenu::SetConsumerToggles(const std::vector<Ref<ConsumerPrototype>>& prototypes) {
    TransformExtensions::DestroyAllChildren(_consumerToggleList);
    _consumerToggles.clear();
    Ref<ZTToggleButton> first;
    for (const Ref<ConsumerPrototype>& prototype : prototypes) {
        Ref<ZTToggleButton> toggle =
            _consumerTogglePrefab.Instantiate(_consumerToggleList)->GetComponent<ZTToggleButton>();
        // Stops here when the prefab lacks the component, before a null toggle gets into the map.
        if (!toggle) throw Error("consumerToggle is somehow null after GetComponment of ZTToggle");
        _consumerToggles.Add(prototype->ConsumerType, toggle);
        auto onOn = [this](ConsumerPrototype* chosen) { ConsumerPrototypeChanged.Raise(chosen); };
        toggle->Initialize(prototype, prototype->UISettings, onOn, true, false);
        // Remembered and not yet turned on: a nested call from the listener would clear the map
        // while this loop still adds to it.
        if (!first) first = toggle;
    }
    // Last, since the widget hears of it and may ask for the toggles of another zone before this returns.
    if (first) first->TurnOn();
}

// An empty next leaves the page as it was.
void AddConsumerMenu::SetNextConsumerState(const NextConsumer& next) {
    if (!next) return;
    // A free consumer has no cost field; ShowNextConsumer skips filling it on the same condition.
    _addConsumerCostDemandField->SetActive(next->Cost > 0);
    ShowConsumerRewards(*next);
    ConsumerType type = next->ConsumerPrototype->ConsumerType;
    if (Ref<ZTToggleButton> toggle = _consumerToggles.GetOr(type)) {
        toggle->TurnOn();
    } else {
        // A type without a toggle is logged and not thrown, and its rewards are already on the
        // page by then.
        ZTLogger::LogNonFatalException(Format("No consumer type toggle {0} in _consumerToggles", type));
    }
}

void AddConsumerMenu::ShowConsumerRewards(const ConsumerConstructionData& next) {
    const UISettings& settings = *GameManager::Instance()->UISettings;
    // Cut back to one child, so that the fields added below don't pile up behind those of the
    // consumer shown before.
    GameObject* group = _addConsumerRewardsLayoutGroup;
    // The first child belongs to the layout.
    FitChildren(*group, _rewardFieldPrefab, 1);

    // Earnings are kept per tick and shown per second, hence the 2: 5 per tick reads as +10/s.
    BigDouble perSecond = Location::GetCashEarningPerTickPerLoad(next.Load) * 2;
    _addConsumerRpsRewardField = AddRewardField(group, CostSprite(RequirementType::Coin), Format("+{0}/s", perSecond));
    for (const Boost& boost : next.Boosts) {
        StatDisplayData display = settings.GetBoostDisplayData(boost, false, false);
        std::string text = boost.BoostAttribute == BoostAttribute::None ? "+" + display.Text : display.Text;
        // Replaces the text chosen above, since the amount is per tick: a base of 1.5 is shown as
        // 3 per second.
        if (IsPaidPerTick(boost.BoostAttribute))
            text = "+" + CalcUtils::FormatNumber(boost.BaseFloatAmount * 2, 2) + "/s";
        AddRewardField(group, display.BigIcon, text)->SetTooltipText(display.Description);
    }
    // Paid once, so these are neither doubled nor marked "/s": 25 stays 25.
    for (const Boost& boost : next.OneTimeBoosts) {
        StatDisplayData display = settings.GetBoostDisplayData(boost, false, true);
        AddRewardField(group, display.BigIcon, CalcUtils::FormatNumber(boost.BaseFloatAmount, 2))
            ->SetTooltipText(display.Description);
    }
}

void AddConsumerMenu::ShowNextConsumer(const ConsumerConstructionData& next,
                                       const ConstructionPossibleData& possibility) {
    _buildButton->SetInteractable(possibility.IsConstructionPossible);
    _addConsumerLoadDemandField->SetProgress(possibility.PowerRatio);
    _addConsumerLoadDemandField->SetText(CalcUtils::FormatNumber(next.Load, 0) + "w");
    // Nothing to pay, and the ratio below would divide by zero.
    if (next.Cost <= 0) return;
    BigDouble held = GameManager::Instance()->GetResourceAmount(next.CostType);
    _addConsumerCostDemandField->SetIcon(ZTResourcesManager::Instance()->GetZTResourceByType(next.CostType)->Icon);
    _addConsumerCostDemandField->SetText(next.Cost.ToString());
    // Divided as big numbers and narrowed afterwards, so amounts too large for a float still give
    // a usable ratio: 50 held of 200 is 0.25.
    _addConsumerCostDemandField->SetProgress((held / next.Cost).ToFloat());
}

// The last branch takes whatever limit the first two don't name, None included, so call this only
// when building is held up by the zones.
void AddConsumerMenu::ShowZonesFull(const ConstructionPossibleData& possibility) {
    ZoneConstructionLimits limit = possibility.ZoneConstructionLimits;
    // With nothing left to unlock or upgrade the button is hidden, which is why that branch sets
    // no button label.
    _zoneFullActionButton->SetActive(limit != ZoneConstructionLimits::AllZonesUnlockedAndUpgraded);
    if (limit == ZoneConstructionLimits::AllZonesUnlockedAndUpgraded) {
        _zoneFullMessageLabel->SetText("All zones are full and upgraded");
    } else if (limit == ZoneConstructionLimits::NextZoneUnlockedButUpgradedable) {
        _zoneFullMessageLabel->SetText("All zones are full.");
        _zoneFullActionButtonLabel->SetText("Upgrade zones");
    } else {
        // Players count zones from 1, so the locked zone's id is the full one's number.
        _zoneFullMessageLabel->SetText(Format("Zone {0} is full.", possibility.NextZoneID));
        // With a NextZoneID of 3 the message says that Zone 3 is full and the button offers Zone
        // 4.
        _zoneFullActionButtonLabel->SetText(Format("Unlock Zone {0}", possibility.NextZoneID + 1));
    }
}

} // namespace zt
