/*
 * Shows the juice stock, its prices and the auto-buyer of one location, and passes clicks on to
 * the energy manager. Nothing is counted here: each click asks the manager for a change, and the
 * manager's events bring the new values back to the labels. Initialize must come first, as it
 * supplies the location and manager that the rest reads. Stock updates are skipped while the menu
 * is closed, so opening it refreshes them.
 */
#include "game/plant/ui/CrankEnergyMenu.h"

#include "game/core/CalcUtils.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/ui/FieldWithText.h"
#include "game/plant/CrankEnergyManager.h"
#include "game/plant/GlobalFuelManager.h"

namespace zt {

namespace {

std::string Price(BigDouble price) { return R"(<sprite="coin" index=0>)" + price.ToString(); }

} // namespace

void CrankEnergyMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(m_singleBuyButton, m_maxBuyButton, _header, m_sliderCounterLabel, m_singleBuyCostLabel, m_maxBuyLabel,
           m_timeEstimateLabel, _currentLocationLabel, m_idleOutputLabel, _auotBuyerTotalAlocationLabel,
           _autoBuyerBottleAmountLabel, _autoBuyerLockedOverlayLabel, m_slider, _autoBuyerBottleLiquid,
           _autoBuyerIncreaseButton, _autoBuyerDecreaseButton, _autoBuyerlockedOverlay, _otherLocationsWrapper,
           _autoBuyerOtherLocationsListView, _otherLocationRowPrefab, _coverageCaption, _orderHint);
}

// Both are stored before the routine starts, because it uses them as soon as its wait is over.
void CrankEnergyMenu::Initialize(Location* location, CrankEnergyManager* energyManager) {
    _location = location;
    m_energyManager = energyManager;
    StartRoutine(InitializeOnceActive());
}

Task<> CrankEnergyMenu::InitializeOnceActive() {
    // The subscriptions and first readings below wait until there is an active location.
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    m_energyManager->BottlesChanged.Subscribe(this, [this] { StartRoutine(ShowStockNextFrame()); });
    // Money only affects which purchases are possible, so the buttons are refreshed and the stock
    // is left alone. A closed menu skips this, as OpenMenu catches up.
    _location->MoneyChanged.Subscribe(this, [this] {
        if (IsOpen()) SetButtonsState();
    });
    m_maxBuyButton->Clicked.Subscribe(this, &CrankEnergyMenu::OnBuyMaxButtonClick);
    _autoBuyerIncreaseButton->Clicked.Subscribe(this, &CrankEnergyMenu::OnIncreaseClick);
    _autoBuyerDecreaseButton->Clicked.Subscribe(this, &CrankEnergyMenu::OnDecreaseClick);

    Ref<InventionsManager> upgrades = InventionsManager::Instance();
    auto open = [this] { OpenMenu(); };
    for (auto upgrade : {PlantUpgrades::CrankJuiceCapacityExtension, PlantUpgrades::CrankJuiceCapacityMultiplier}) {
        upgrades->SubscribeToPlantUpgrades(upgrade, this, &CrankEnergyMenu::ShowStock);
        // The ShowMe event of an upgrade opens this menu, while its ordinary event refreshes the
        // stock, whose capacity it changes.
        upgrades->SubscribeToPlantUpgrades(upgrade, this, open, UpgradeSubscriptionEvent::ShowMe);
    }
    upgrades->SubscribeToPlantUpgrades(PlantUpgrades::AutoCrankJuiceBuyer, this, &CrankEnergyMenu::SetAutoBuyerState);
    upgrades->SubscribeToPlantUpgrades(PlantUpgrades::AutoCrankJuiceBuyer, this, open,
                                       UpgradeSubscriptionEvent::ShowMe);
    // The total of auto-buyers is shared by all locations, so a change made elsewhere can also
    // change the buttons and rows here.
    GlobalFuelManager::Instance()->CrankJuiceDataChanged.Subscribe(this, &CrankEnergyMenu::SetAutoBuyerState);
    m_energyManager->AutoBuyAmount.ChangedWithoutVariables.Subscribe(this, &CrankEnergyMenu::SetAutoBuyerState);
    m_energyManager->ZeroTime.Changed.Subscribe(this, &CrankEnergyMenu::UpdateTimeEstimates);
    m_energyManager->IdlePercentage.Changed.Subscribe(this, &CrankEnergyMenu::UpdateTimeEstimates);

    ShowLiquid(0);
    SetAutoBuyerState();
    ShowStock();
    // Set last, so Update leaves the liquid alone until the first state is in place.
    _isInitialized = true;
}

// Refreshes before the base opens the menu, so values that went stale while it was closed are not
// shown.
void CrankEnergyMenu::OpenMenu(const std::any& param) {
    ShowStock();
    UpdateTimeEstimates();
    UIMenu::OpenMenu(param);
}

void CrankEnergyMenu::BuyBottles(int count) { m_energyManager->BuyBottles(count); }

void CrankEnergyMenu::OnBuyMaxButtonClick() { m_energyManager->BuyMaxBottles(); }

void CrankEnergyMenu::OnIncreaseClick() { m_energyManager->AttemptChangeAutoAmount(1); }

void CrankEnergyMenu::OnDecreaseClick() { m_energyManager->AttemptChangeAutoAmount(-1); }

// Moves the liquid each frame while the menu is open, the auto-buyer is active and bottles are
// ordered. Otherwise the last level stays.
void CrankEnergyMenu::Update() {
    if (!_isInitialized || !IsOpen() || !m_energyManager) return;
    if (m_energyManager->AutoBuyAmount.Value() > 0 && m_energyManager->IsAutoBuyerActive())
        ShowLiquid(m_energyManager->TimeToBuyRatio());
}

void CrankEnergyMenu::ShowLiquid(float share) {
    // The shader value is the part cut off from the top, the reverse of the share: 0.25 full gives
    // 0.75.
    _autoBuyerBottleLiquid->GetMaterial().SetFloat("_ClipUvUp", 1 - Clamp01(share));
}

Task<> CrankEnergyMenu::ShowStockNextFrame() {
    // By then the thirsty muscles have had theirs.
    co_await NextFrame();
    // Checked again after the wait, since the menu may have closed within that frame.
    if (IsOpen() && m_energyManager) ShowStock();
}

void CrankEnergyMenu::ShowStock() {
    BigDouble stock = m_energyManager->GetFuel();
    BigDouble capacity = m_energyManager->GetMaxCapacity();
    // The safe division keeps the slider within 0 and 1 whatever the stock and capacity are.
    m_slider->SetValue(MathSafe::SafeClamp01(stock, capacity));
    m_sliderCounterLabel->SetText(stock.ToString() + "/" + capacity.ToString());
    // Levels count from 0 in the manager and from 1 on screen. Without level sprites the header
    // keeps its text.
    if (m_energyManager->HasLevelSprites())
        _header->SetText(Format("Juice Tower - Level {0}", m_energyManager->GetLevel() + 1));
    SetButtonsState();
}

void CrankEnergyMenu::SetButtonsState() {
    BigDouble price = m_energyManager->GetBottlePurchaseCost();
    m_singleBuyButton->SetInteractable(m_energyManager->IsBottlePurchasePossible(1));
    m_singleBuyCostLabel->SetText(Price(price));
    // The maximum is priced at the single price times the count, so 12 bottles at 5 show 60. At 0
    // the label is blank and the button is off.
    BigDouble most = m_energyManager->GetMaximumPurchasableBottles();
    m_maxBuyButton->SetInteractable(most > 0 && m_energyManager->IsBottlePurchasePossible(most));
    m_maxBuyLabel->SetText(most > 0 ? Price(price * most) : "");
}

// The order of the checks matters: without muscles the time says nothing, so that case goes first.
// A finite time still counts as eternal once idle output has reached 100%. Only then is the time
// formatted, with 0 or less meaning that the juice is gone.
std::string CrankEnergyMenu::DescribeTimeLeft() const {
    double seconds = m_energyManager->ZeroTime.Value();
    if (m_energyManager->ActiveMuscles().empty()) return "No Hired Muscles.";
    if (m_energyManager->IdlePercentage.Value() >= 1 || std::isinf(seconds)) return "Good for eternity.";
    return seconds > 0 ? "Good for: " + CalcUtils::FormatTime(seconds) : "No Juice Left!";
}

void CrankEnergyMenu::UpdateTimeEstimates() {
    m_timeEstimateLabel->SetText(DescribeTimeLeft());
    float share = m_energyManager->IdlePercentage.Value();
    // Zero, NaN and infinity are not normal numbers and all show as 0%; 0.5 shows as 50%.
    m_idleOutputLabel->SetText(std::isnormal(share) ? Format("{0:0%}", share) : "0%");
}

// Redraws the whole auto-buyer part from the manager's current state, so any event that touches it
// can call this without saying what changed.
void CrankEnergyMenu::SetAutoBuyerState() {
    if (!m_energyManager) return;
    bool isActive = m_energyManager->IsAutoBuyerActive();
    bool isExcluded = _location->LocationAsset->Excludes(PlantUpgrades::AutoCrankJuiceBuyer);
    _autoBuyerlockedOverlay->SetActive(!isActive);
    // A location that excludes the shared auto-buyer hides the list of the others, even when its
    // own is active.
    _otherLocationsWrapper->SetActive(isActive && !isExcluded);
    _autoBuyerIncreaseButton->SetInteractable(isActive && m_energyManager->CanChangeAmount(1));
    _autoBuyerDecreaseButton->SetInteractable(isActive && m_energyManager->CanChangeAmount(-1));
    // The hint shows only when a first bottle could be ordered right now; with no free auto-buyers
    // it would ask for something impossible.
    ShowOrderHint(isActive && m_energyManager->AutoBuyAmount.Value() <= 0 && m_energyManager->CanChangeAmount(1));
    if (isActive) {
        // Shows the free share of the total: 3 unallocated and 2 allocated read 3/5.
        const GlobalAutoJuiceData& data = GlobalFuelManager::Instance()->AutoJuiceData();
        _auotBuyerTotalAlocationLabel->SetText(Format("Auto Buyers Available: {0}/{1}", data.UnallocatedJuiceAmount,
                                                      data.UnallocatedJuiceAmount + data.AllocatedJuiceAmount));
        _currentLocationLabel->SetText(_location->LocationAsset->Name);
        int amount = m_energyManager->AutoBuyAmount.Value();
        _autoBuyerBottleAmountLabel->SetText(amount > 0 ? Format("{0}/m", amount) : "0");
        UpdateOtherLocations(data);
    } else if (isExcluded) {
        _autoBuyerLockedOverlayLabel->SetText(
            "Get the xMas Auto Juice Buyer at Dudez's Workshop or the event's rewards list");
    }
    UpdateTimeEstimates();
}

// A researched auto-buyer buys nothing until bottles are ordered, which its caption says until they are.
void CrankEnergyMenu::ShowOrderHint(bool isNothingOrdered) {
    // The caption is optional, so without one there is nothing to swap.
    if (!_coverageCaption) return;
    // The caption's own text is remembered before the hint first overwrites it, so that it can be
    // put back later.
    if (_coverageText.empty()) _coverageText = _coverageCaption->Text();
    _coverageCaption->SetText(isNothingOrdered ? _orderHint : _coverageText);
}

// Rebuilds the rows from scratch, so that none is left over from an earlier allocation. The
// current location is left out because it has its own label, and so are those that exclude the
// shared auto-buyer.
void CrankEnergyMenu::UpdateOtherLocations(const GlobalAutoJuiceData& data) {
    for (const Ref<GameObject>& row : _autoBuyerOtherLocationsListView->Children()) row->Destroy();
    Ref<LocationsManager> locations = LocationsManager::Instance();
    for (const auto& [id, amount] : data.AllocationByLocation) {
        if (id == _location->ID() || locations->GetLocationAssetByID(id)->Excludes(PlantUpgrades::AutoCrankJuiceBuyer))
            continue;
        _otherLocationRowPrefab.Instantiate<FieldWithText>(_autoBuyerOtherLocationsListView)
            ->Initialize(locations->GetLocationName(id), Format("{0}/m", amount));
    }
}

} // namespace zt
