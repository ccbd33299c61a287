/*
 * Declares a menu bound to one location and its energy manager. Its private methods each redraw
 * one part, so an event refreshes just what it affects: stock and buttons, time estimates, or the
 * auto-buyer. Initialize starts a routine and returns before the menu is fully set up.
 */
#pragma once

#include "game/core/ui/UIMenu.h"

namespace zt {

class CrankEnergyManager;
class Location;
struct GlobalAutoJuiceData;

// The juice machine's menu: the stock, how long it lasts, buying bottles, and the auto-buyer.
class CrankEnergyMenu : public UIMenu {
public:
    void Describe(Fields& fields) override;
    void Initialize(Location* location, CrankEnergyManager* energyManager);
    void OpenMenu(const std::any& param = {}) override;

    void BuyBottles(int count);
    void OnBuyMaxButtonClick();
    void OnIncreaseClick();
    void OnDecreaseClick();

private:
    void Update() override;
    // Makes every subscription once, so Initialize must not be called twice on the same menu.
    Task<> InitializeOnceActive();
    // Delays the redraw by a frame after a change in bottles.
    Task<> ShowStockNextFrame();
    void ShowStock();
    // Called by ShowStock, and on its own when just the money has changed.
    void SetButtonsState();
    void UpdateTimeEstimates();
    std::string DescribeTimeLeft() const;
    void ShowOrderHint(bool isNothingOrdered);
    void SetAutoBuyerState();
    void UpdateOtherLocations(const GlobalAutoJuiceData& data);
    // Takes the filled share from 0 to 1; values outside are clamped.
    void ShowLiquid(float share);

    Ref<Button> m_singleBuyButton;
    Ref<Button> m_maxBuyButton;
    Ref<Label> _header;
    Ref<Label> m_sliderCounterLabel;
    Ref<Label> m_singleBuyCostLabel;
    Ref<Label> m_maxBuyLabel;
    Ref<Label> m_timeEstimateLabel;
    Ref<Label> _currentLocationLabel;
    Ref<Label> m_idleOutputLabel;
    Ref<Label> _auotBuyerTotalAlocationLabel;
    Ref<Label> _autoBuyerBottleAmountLabel;
    Ref<Label> _autoBuyerLockedOverlayLabel;
    Ref<Slider> m_slider;
    Ref<Image> _autoBuyerBottleLiquid;
    Ref<Button> _autoBuyerIncreaseButton;
    Ref<Button> _autoBuyerDecreaseButton;
    Ref<GameObject> _autoBuyerlockedOverlay;
    Ref<GameObject> _otherLocationsWrapper;
    Ref<GameObject> _autoBuyerOtherLocationsListView;
    Prefab _otherLocationRowPrefab;
    // Optional: the caption of the coverage, which says what to do while the auto-buyer has nothing to buy.
    Ref<Label> _coverageCaption;
    // Shown in place of the caption while nothing is ordered.
    std::string _orderHint;
    // The caption's original text, empty until ShowOrderHint first runs.
    std::string _coverageText;

    Ref<Location> _location;
    Ref<CrankEnergyManager> m_energyManager;
    // Guards Update, which may run while InitializeOnceActive is still waiting.
    bool _isInitialized = false;
};

} // namespace zt
