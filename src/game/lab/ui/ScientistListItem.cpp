/*
 * Runs one staff row: it binds to a scientist at a location, shows their state and passes button
 * clicks to the game and scientist managers. SetScientist subscribes the row and draws it once;
 * activity and state changes then redraw it through UpdateState, while money and prestige changes
 * refresh only the buttons. The row has three cases, not hired, hired here and hired elsewhere,
 * and these choose which buttons and labels are visible.
 */
#include "game/lab/ui/ScientistListItem.h"

#include "game/core/CalcUtils.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/TMPTags.h"
#include "game/inventory/ui/InventoryItemSlot.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/ScientistManager.h"

namespace zt {

namespace {

// The test in IsNextUpgradeUnlocked is strict: level 9 can still be upgraded without
// ScientistsTier3, level 10 cannot.
constexpr int LAST_LEVEL_WITHOUT_TIER_3 = 10;

} // namespace

void ScientistListItem::Describe(Fields& fields) {
    FIELDS(m_buyButton, m_activityToggleButton, m_upgradeButton, _transferButton, m_portraitImage,
           m_activityToggleButtonIcon, m_pauseButtonSprite, m_resumeButtonSprite, m_levelSlider, m_nameLabel,
           m_descriptionLabel, m_maxPowerLabel, m_hireCostLabel, m_upgradeButtonLabel, m_sliderLevelLabel, m_levelLabel,
           _rewardLabel, _scientistActiveElsewhereLabel, _transferCostLabel, _inventoryWrapper, _inventorySlots);
}

void ScientistListItem::SetScientist(Location* location, Scientist* scientist) {
    _location = location;
    _scientist = scientist;
    GetObject().SetName(scientist->Prototype()->AssetId());
    m_nameLabel->SetText(scientist->Name());
    m_descriptionLabel->SetText(scientist->Description());

    m_buyButton->Clicked.Subscribe(this, &ScientistListItem::OnHire);
    m_upgradeButton->Clicked.Subscribe(this, &ScientistListItem::OnUpgrade);
    m_activityToggleButton->Clicked.Subscribe(this, &ScientistListItem::ToggleActivity);
    _transferButton->Clicked.Subscribe(this, &ScientistListItem::OnTransferClick);
    location->MoneyChanged.Subscribe(this, &ScientistListItem::SetButtonsInteractableState);
    GameManager::Instance()->ClaimedPrestigePoints.Changed.Subscribe(this,
                                                                     &ScientistListItem::SetButtonsInteractableState);
    ScientistManager::Instance()->SubscribeToScientistActivityChanged(scientist->ID(), this,
                                                                      &ScientistListItem::UpdateState);
    scientist->UpdateStateRequest.Subscribe(this, &ScientistListItem::UpdateState);
    // The events report later changes only, so the first state has to be drawn here.
    UpdateState();
}

bool ScientistListItem::IsHiredHere() const {
    return _scientist->IsHired() && _scientist->IsInLocation(_location->ID());
}

void ScientistListItem::UpdateState() {
    const bool here = IsHiredHere();
    m_portraitImage->SetSprite(_scientist->GetSkinSettings().DialogueSkin);
    m_activityToggleButton->SetActive(here);
    m_activityToggleButtonIcon->SetSprite(_scientist->IsActive() ? m_pauseButtonSprite : m_resumeButtonSprite);
    _inventoryWrapper->SetActive(here);
    m_buyButton->SetActive(!_scientist->IsHired());
    if (!_scientist->IsHired()) {
        m_hireCostLabel->SetText(
            TMPTags::GetCostString(_scientist->Prototype()->HireCost, _scientist->Prototype()->CostType));
    }
    // The slots get a scientist only where their wrapper is visible; for one who is elsewhere or
    // not hired they are left as they were.
    if (here) {
        for (InventoryItemSlot* slot : _inventorySlots) slot->Initialize(_scientist, _location->LocationAsset);
    }
    SetButtonsInteractableState();
    m_maxPowerLabel->SetText(CalcUtils::FormatNumber(_scientist->MaxPower(), 0) + "W");
    // A description of nothing but blanks trims to an empty text, which hides the label.
    const std::string bonuses(Trim(_scientist->GetRewardDescription()));
    _rewardLabel->SetText(bonuses);
    _rewardLabel->SetActive(!bonuses.empty());
    UpdateSliderState();
}

void ScientistListItem::SetButtonsInteractableState() {
    const GameManager& game = *GameManager::Instance();
    const bool here = IsHiredHere();
    const bool elsewhere = _scientist->IsHired() && !here;
    const ZTCost upgradeCost = _scientist->GetUpgradeCost();
    // An amount that is not a number counts as no upgrade on offer, and the button is then hidden
    // rather than disabled.
    const bool canUpgrade = here && !upgradeCost.Amount.IsNaN() && IsNextUpgradeUnlocked();
    _scientistActiveElsewhereLabel->SetActive(elsewhere);
    // A scientist who is still active elsewhere has to be paused there first, so until then only
    // the label shows, which says so.
    _transferButton->SetActive(elsewhere && !_scientist->IsActive());
    m_upgradeButton->SetActive(canUpgrade);

    // Each case prices only the button that it shows. A scientist hired here without a possible
    // upgrade matches none of them, as the upgrade button is already hidden.
    if (!_scientist->IsHired()) {
        m_buyButton->SetInteractable(
            game.IsPurchasePossible(_scientist->Prototype()->CostType, _scientist->Prototype()->HireCost));
    } else if (elsewhere) {
        ShowElsewhere();
    } else if (canUpgrade) {
        m_upgradeButton->SetInteractable(game.IsPurchasePossible(upgradeCost.CostType, upgradeCost.Amount));
        m_upgradeButtonLabel->SetText(TMPTags::GetCostString(upgradeCost.Amount, upgradeCost.CostType));
    }
}

void ScientistListItem::ShowElsewhere() {
    const std::string name = _scientist->Name();
    const char* text = _scientist->IsActive()
                           ? "{0} is busy in {1}.<br> Pause {0} in {1} and then return here to transfer {0}."
                           : "Transfer {0} from {1}";
    // Only the first name is used: "Ada Stone" gives "Ada". Without a space, find returns npos and
    // substr keeps the whole name.
    _scientistActiveElsewhereLabel->SetText(
        Format(text, name.substr(0, name.find(' ')),
               LocationsManager::Instance()->GetLocationName(_scientist->CurrentLocationID())));
    _transferButton->SetInteractable(GameManager::Instance()->IsPurchasePossible(
        RequirementType::Prestige, ScientistManager::Instance()->GetTransferCost(_scientist)));
    _transferCostLabel->SetText("Transfer");
}

bool ScientistListItem::IsNextUpgradeUnlocked() const {
    auto has = [this](PlantUpgrades upgrade) {
        return InventionsManager::Instance()->IsPlantUpgradeActive(upgrade, UpgradeScope::Either,
                                                                   _location->LocationAsset);
    };
    return has(PlantUpgrades::UpgradeableScientists) &&
           (has(PlantUpgrades::ScientistsTier3) || _scientist->Level() < LAST_LEVEL_WITHOUT_TIER_3);
}

// The bar shows the progress inside the current step of levels. With 5 levels per tier, level 7 is
// 2 into its step, so the bar stands at 2/5 = 0.4 and the label reads 7/10. Level 10 completes a
// step and gives 1 and 10/10 instead of an empty bar.
void ScientistListItem::UpdateSliderState() {
    const int level = _scientist->Level();
    // At least 1, because a remainder by zero is undefined.
    const int perTier = std::max(1, ScientistManager::Instance()->LevelsPerTier());
    const int intoTier = level % perTier;
    m_levelSlider->SetValue(intoTier == 0 ? 1 : static_cast<float>(intoTier) / static_cast<float>(perTier));
    m_sliderLevelLabel->SetText(Format("{0}/{1}", level, intoTier == 0 ? level : level - intoTier + perTier));
    // This label shows the tier plus one, not the scientist's level.
    m_levelLabel->SetText(Format("Lvl {0}", _scientist->GetTier() + 1));
}

// The roster announces each of these changes, which refreshes the row.
void ScientistListItem::OnHire() {
    const ScientistPrototype& prototype = *_scientist->Prototype();
    // Payment comes first, so a failed purchase hires nobody.
    if (GameManager::Instance()->AttemptPurchase(prototype.CostType, prototype.HireCost)) {
        ScientistManager::Instance()->HireScientist(_scientist, _location);
    }
}

void ScientistListItem::OnUpgrade() { ScientistManager::Instance()->UpgradeScientist(_scientist); }

void ScientistListItem::ToggleActivity() {
    if (_scientist->IsActive()) {
        ScientistManager::Instance()->PauseScientist(_scientist, _location->ID());
    } else {
        Resume();
    }
}

void ScientistListItem::OnTransferClick() {
    // The transfer button shows only for a paused scientist, so work has to be resumed at the new
    // location. A refused transfer resumes nothing.
    if (ScientistManager::Instance()->TransferScientist(_scientist, _location)) Resume();
}

void ScientistListItem::Resume() {
    ScientistManager::Instance()->ResumeScientist(_scientist, _location);
    const LabManager& lab = *_location->Lab->LabManager;
    if (_location->CurrentPower.Total() <= lab.LabPower.Value().MaxPower) lab.SayPowerWarning(*_scientist);
}

} // namespace zt
