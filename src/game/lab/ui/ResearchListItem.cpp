/*
 * Presents one invention as a row: its level, effect, price, power gauge and fortification.
 * SetResearchInvention binds the row to a location and an invention, either from outside or
 * through a preset, and then subscribes to what can change the figures. UpdateState redraws the
 * texts and branches by invention type, while Update follows the power gauge only as long as the
 * parent menu is open. A click on the claim button pays, announces and then claims. Levels count
 * from 0 in the data and from 1 on screen.
 */
#include "game/lab/ui/ResearchListItem.h"

#include "game/core/CalcUtils.h"
#include "game/core/GameFeatures.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/UpgradesNotificationService.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/TMPTags.h"
#include "game/hud/ui/SideNotification.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"

namespace zt {

void ResearchListItem::Describe(Fields& fields) {
    FIELDS(_presetInventionPrototype, m_claimButton, _fortifyButton, m_portraitImage, m_nameLabel, _descriptionLabel,
           m_costLabel, m_levelLabel, m_rewardLabel, _currentFortifiationLevelLabel, _nextFortificationLevelLabel,
           _nextFortificationCostLabel, _includeLvlPrefix, _currentFortificationWrapper, _fortificationHeader,
           _fortificationButtonTransform, _currentFortificationIconImage, _fortified, _unfortified, m_loadSlider,
           m_sliderFill, m_sliderField, m_distributionLabel, m_extraPowerNeededLabel);
}

void ResearchListItem::Start() {
    // Only a row with a preset binds itself; the others wait for a call to SetResearchInvention.
    if (_presetInventionPrototype) StartRoutine(BindPreset());
}

Task<> ResearchListItem::BindPreset() {
    // The invention's level and cost depend on the location, so binding waits until one is active.
    Ref<Location> location = co_await LocationsManager::Instance()->GetActiveLocationAsync();
    SetResearchInvention(location, InventionsManager::Instance()->GetInvention(_presetInventionPrototype));
}

void ResearchListItem::SetResearchInvention(Location* location, Invention* invention) {
    _location = location;
    _invention = invention;
    // Looked up before Subscribe, which listens to the menu's opening. It may be null, and then
    // the row does without that refresh and without the power gauge.
    _parentMenu = GetObject().GetComponentInParent<UIMenu>();
    m_nameLabel->SetText(invention->Name());
    if (_descriptionLabel) _descriptionLabel->SetText(invention->Description());
    if (m_portraitImage) m_portraitImage->SetSprite(invention->GetIcon());
    Subscribe();
    UpdateFortificationVisibility();
    UpdateState();
}

void ResearchListItem::Subscribe() {
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    // Points and other resources affect only what can be afforded, so they refresh the buttons and
    // not the whole row.
    _location->ResearchPointsChanged.Subscribe(this, &ResearchListItem::SetClaimButtonState);
    GameManager::Instance()->ResourceChanged.Subscribe(this, &ResearchListItem::SetClaimButtonState);
    inventions->SubscribeToUpgrade(_invention->UID(), this, &ResearchListItem::UpdateState);
    inventions->SubscribeToPlantUpgrades(PlantUpgrades::FortifyResearchUpgrades, this,
                                         &ResearchListItem::UpdateFortificationVisibility);
    // The figures also move with the town, the staff and the other upgrades.
    if (_parentMenu) _parentMenu->Opened.Subscribe(this, &ResearchListItem::UpdateState);

    Ref<UpgradesNotificationService> boosts = UpgradesNotificationService::Instance();
    for (const Boost& boost : _invention->GetBoosts()) {
        // A boost with a resource target is followed by that resource, even if it names an
        // attribute too. One with neither needs no listener.
        if (boost.BoostedResourceTarget != ZTResourceTypes::NA) {
            boosts->SubscribeToResourceBoost(boost.BoostedResourceTarget, this, &ResearchListItem::UpdateState);
        } else if (boost.BoostAttribute != BoostAttribute::None) {
            boosts->SubscribeToBoostAttribute(boost.BoostAttribute, this, &ResearchListItem::UpdateState);
        }
    }
    if (CanBeFortifiedHere()) _fortifyButton->Clicked.Subscribe(this, &ResearchListItem::AttemptFortify);
    m_claimButton->Clicked.Subscribe(this, &ResearchListItem::ClaimResearch);
}

bool ResearchListItem::IsFortifyingUnlocked() const {
    return InventionsManager::Instance()->IsPlantUpgradeActive(PlantUpgrades::FortifyResearchUpgrades,
                                                               UpgradeScope::Either, _location->LocationAsset);
}

// Covers the missing button as well, so callers may use _fortifyButton once this is true. It says
// nothing about whether fortifying is unlocked yet.
bool ResearchListItem::CanBeFortifiedHere() const {
    return _fortifyButton && _invention->GetInventionType() == InventionType::Research &&
           !_location->LocationAsset->Excludes(PlantUpgrades::FortifyResearchUpgrades);
}

void ResearchListItem::UpdateState() {
    // A row outlives its location's scene by a frame.
    if (!_location->IsBound()) return;
    SetClaimButtonState();
    ShowLevel();
    // Products have their own texts and return here, before the fortification and the general
    // reward label.
    if (_invention->GetInventionType() == InventionType::Products) return ShowProduct();
    if (CanBeFortifiedHere() && IsFortifyingUnlocked()) ShowFortification();
    const std::string effect =
        _invention->IsMaxLevel(_location->LocationAsset) ? "Max" : _invention->GetRewardDescription(false);
    m_rewardLabel->SetText(Trim(effect));
}

void ResearchListItem::ShowLevel() {
    const LocationAsset* location = _location->LocationAsset;
    const int level = _invention->GetLevel(location);
    // A negative level leaves the label blank, as there is nothing to count yet.
    if (level < 0) return m_levelLabel->SetText("");
    // Level 0 with a maximum of 9 reads "1/10", and "Lvl 1/10" with the prefix; without a maximum
    // it is just "1".
    const std::string text = _invention->HasMaxLevel(location)
                                 ? Format("{0}/{1}", level + 1, _invention->GetMaxLevel(location) + 1)
                                 : ToText(level + 1);
    m_levelLabel->SetText(_includeLvlPrefix ? "Lvl " + text : text);
}

void ResearchListItem::ShowProduct() {
    const LocationAsset* location = _location->LocationAsset;
    const int level = _invention->GetLevel(location);
    const bool hasNext = !_invention->IsMaxLevel(location);
    // Shows the present and the next value, such as "12->15", or the present one alone at the last
    // level, where level + 1 would not exist.
    auto fromTo = [&](auto textAt) { return hasNext ? textAt(level) + "->" + textAt(level + 1) : textAt(level); };

    (m_loadSlider ? m_loadSlider->GetObject() : m_sliderFill->GetObject()).SetActive(hasNext);
    m_extraPowerNeededLabel->SetActive(hasNext);
    const LabManager& lab = *_location->Lab->LabManager;
    auto cashAt = [&](int at) { return lab.GetProductCashPerSecond(_invention, at).ToString(); };
    m_rewardLabel->SetText("+" + TMPTags::MONEY + fromTo(cashAt) + "/s");

    if (!m_distributionLabel) return;
    auto giftsAt = [&](int at) {
        // The reward is in hundredths here: 250 is shown as 2.5 per second.
        return CalcUtils::FormatNumber(_invention->GetReward(location, at).ToFloat() * 0.01f, 1) + "/s";
    };
    auto shareAt = [&](int at) { return CalcUtils::FormatPercent(_invention->GetApplianceDistribution(location, at)); };
    m_distributionLabel->SetText(location->ID == CHRISTMAS_LOCATION_ID
                                     ? TMPTags::CHRISTMAS_SANTA_GIFTS + fromTo(giftsAt)
                                     : TMPTags::HOUSE + fromTo(shareAt));
}

void ResearchListItem::ShowFortification() {
    const LocationAsset* location = _location->LocationAsset;
    // A negative tier means not fortified, which gives the plain icon and no level.
    const bool isFortified = _invention->GetFortifiedTier(location) >= 0;
    _currentFortificationIconImage->SetSprite(isFortified ? _fortified : _unfortified);
    _currentFortifiationLevelLabel->SetText(isFortified ? ToText(_invention->GetFortifiedLevel(location) + 1) : "");
    // This describes the next fortification, not the current one, so its level and cost go to the
    // "next" labels.
    const FortificationCostItem next = _invention->GetFortificationCost(location);
    // An invention at its last level has no cost to derive the fortification's from.
    const bool isMax = _invention->IsMaxFortificationLevel(location) || next.Cost.IsNaN();
    _nextFortificationLevelLabel->SetText(isMax ? "MAX" : ToText(next.Level + 1));
    _nextFortificationCostLabel->SetText(isMax ? "MAX" : TMPTags::GetCostString(next.Cost, next.CostType));
}

void ResearchListItem::UpdateFortificationVisibility() {
    if (_invention->GetInventionType() != InventionType::Research || !_fortificationButtonTransform ||
        !_fortificationHeader)
        return;
    // The parts are shown or hidden together, so a locked feature leaves no header or button
    // behind.
    const bool unlocked = IsFortifyingUnlocked();
    for (Ref<GameObject> part : {_currentFortificationWrapper, _fortificationButtonTransform, _fortificationHeader})
        part->SetActive(unlocked);
}

void ResearchListItem::SetClaimButtonState() {
    if (!_location->IsBound()) return;
    const LocationAsset* location = _location->LocationAsset;
    const bool hasNext = !_invention->IsMaxLevel(location);
    m_claimButton->SetActive(hasNext);
    // The cost is that of the next level, so it is read only when there is one.
    if (hasNext) {
        const ZTCost cost = _invention->GetCost(location);
        m_costLabel->SetText(TMPTags::GetCostString(cost.Amount, cost.CostType));
        // The condition is worked out now and handed over as a value; only its effect on the
        // button waits for the next frame. Both the price and the power requirement must be met.
        StartRoutine(
            ApplyInteractableNextFrame(GameManager::Instance()->IsPurchasePossible(cost.CostType, cost.Amount) &&
                                       _location->IsInventionPowerRequirementsMet(_invention)));
    }
    // Also refreshed here, so that a change in resources reaches both buttons.
    if (CanBeFortifiedHere()) _fortifyButton->SetInteractable(_invention->IsFortificationPossible(location));
}

Task<> ResearchListItem::ApplyInteractableNextFrame(bool interactable) {
    co_await NextFrame();
    m_claimButton->SetInteractable(interactable);
}

void ResearchListItem::Update() {
    // A closed menu costs no work, and a row outside any menu has no running gauge.
    if (!_parentMenu || !_parentMenu->IsOpen() || !_location->IsBound()) return;
    // Research shows no power gauge, and an invention at its last level has no upgrade to measure
    // against.
    if (_invention->GetInventionType() == InventionType::Research || _invention->IsMaxLevel(_location->LocationAsset))
        return;
    // Power left over after the present load. With 120 W supplied, 90 W used and 60 W needed, the
    // label reads "30/60w" and the ratio is 0.5.
    const BigDouble surplus = _location->CurrentPower.Total() - _location->RuntimeLoad().Total();
    const BigDouble needed = _location->ExtraPowerNeededForInventionUpgrade(_invention);
    const float ratio = (surplus / needed).ToFloat();
    m_sliderField->SetText(Format("{0}/{1}w", surplus, needed));
    if (m_loadSlider) {
        m_loadSlider->SetValue(Clamp01(ratio));
    } else {
        m_sliderFill->SetFillAmount(ratio);
    }
    const UISettings& settings = *GameManager::Instance()->UISettings;
    // The colour changes at a ratio of 1, when the surplus covers the whole need.
    m_sliderFill->SetColor(ratio < 1 ? settings.SliderInProgressColor : settings.SliderCompleteColor);
    // Power and load have no listener in this row, so the claim button's power requirement is
    // checked again along with the gauge.
    SetClaimButtonState();
}

void ResearchListItem::ClaimResearch() {
    // Read before the claim, which raises the level and with it the price.
    const ZTCost cost = _invention->GetCost(_location->LocationAsset);
    // A purchase that fails ends here, with nothing announced or claimed.
    if (!GameManager::Instance()->AttemptPurchase(cost.CostType, cost.Amount)) return;
    // Must precede ClaimUpgrade: Announce asks whether the invention is still unclaimed, and after
    // the claim it would never count as the first.
    if (!_invention->NeverShowSideNotification()) Announce();
    InventionsManager::Instance()->ClaimUpgrade(_invention, _location->LocationAsset, 1);
}

void ResearchListItem::Announce() {
    Ref<SideNotification> notification = SideNotification::Instance();
    // A repeat within the session only changes the text; it neither closes the menu nor shows a
    // new notification.
    if (_invention->SideNotificationShowOncePerSession() && notification->HasShownThisSession(_invention)) {
        return notification->UpdateText(_invention);
    }
    // True only before the invention's first claim in this location, and only for a player who has
    // never prestiged.
    const bool isFirstEver = !_invention->IsClaimed(_location->LocationAsset) &&
                             !GameManager::Instance()->GameFeatures->HasPrestiged.Value();
    // AlwaysClosesMenuOnClaim closes at any level, Default only on that first claim, and any other
    // option leaves the menu open.
    const UpgradeCloseOption option = _invention->CloseOption();
    const bool closes =
        option == UpgradeCloseOption::AlwaysClosesMenuOnClaim || (option == UpgradeCloseOption::Default && isFirstEver);
    if (closes && _parentMenu) _parentMenu->CloseMenu();
    const bool isProduct = _invention->GetInventionType() == InventionType::Products;
    // The corner is fixed only for a product whose claim closes the menu; otherwise no position is
    // passed.
    notification->Show(_invention,
                       closes && isProduct ? std::optional(SideNotificationPosition::TopRight) : std::nullopt);
}

void ResearchListItem::AttemptFortify() {
    // A refused attempt changes nothing, so the row is redrawn only on success.
    if (_invention->AttemptFortify(_location->LocationAsset)) UpdateState();
}

} // namespace zt
