/*
 * Restarts a location in return for prestige points and prices the reverse kind of restart.
 * Prestige claims the points first, then resets the services one after another, and saves and
 * announces the result at the end. The settings of the location's asset are handed to several of
 * these services and decide here whether balances are cleared. Events also open a new play window
 * on the way.
 */
#include "game/city/ConsumerManager.h"
#include "game/core/Analytics.h"
#include "game/core/GameFeatures.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/Boost.h"
#include "game/economy/GameManager.h"
#include "game/economy/ISaveable.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/InventoryManager.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/ScientistManager.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/WorkersManager.h"
#include "game/plant/ui/BuyModeToggle.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/SaveManager.h"
#include "game/shop/ShopManager.h"
#include "game/world/InteractionController.h"

namespace zt {
namespace {

constexpr double DOUBLE_CLAIM_FACTOR = 1.5;

} // namespace

// The order matters: the city's load depends on the inventions, and the workers stand at the turbines.
void Location::Prestige(bool isDouble) {
    Ref<GameManager> game = GameManager::Instance();
    Ref<PrestigeResetSettings> settings = LocationAsset->PrestigeSettings;
    // Comes before the resets because the payout is worked out from the points gathered so far,
    // which the claim sets to zero.
    BigDouble amount = ClaimPrestigePoints(isDouble);
    BigDouble finalPoints = game->ClaimedPrestigePoints.Value();

    // Nobels and claimed prestige points belong to GameManager, so clearing the location's
    // resources leaves them alone.
    if (settings->ShouldReset(ResettableType::Resources)) {
        ResetMoney();
        ResetResearchPoints();
        ResetZTResources();
    }
    // The toggle is asleep until the player has unlocked it.
    if (Ref<BuyModeToggle> toggle = BuyModeToggle::Instance()) toggle->SetBuyMode(BuyMode::Single);
    InventionsManager::Instance()->PrestigeReset(LocationAsset, settings);
    Lab->LabManager->PrestigeReset();
    for (const auto& injectable : _injectables) {
        // Injected services take part by implementing IPrestigeResetable; the others keep their
        // state.
        if (auto* resetable = dynamic_cast<IPrestigeResetable*>(injectable.get())) resetable->Reset();
    }
    City().Reset();
    City().SetMayorOrFirstHouse();
    ScientistManager::Instance()->PrestigeReset(ID(), settings);
    game->GameFeatures->UnlockHadMayorInteraction();
    game->GameFeatures->UnlockHasPrestiged();

    game->HistoricalStats->LogPrestige(*this, amount);
    if (LocationAsset->IsEvent) BeginNextPlayWindow();
    MilestonesManager::Instance()->ResetLocationMilestones(LocationAsset, settings);
    ShopManager::Instance()->ResetLocation(LocationAsset, settings);
    PowerPlant->PrestigeReset(settings);
    // Has to follow the plant's own reset, so that the starting fuel is the value that remains.
    if (LocationAsset->IsEvent) PowerPlant->FuelManager->SetStartingFuel(LocationAsset->StartingFuel);
    WorkersManager::Instance()->PrestigeReset(LocationAsset, settings);

    Analytics::LogEvent("prestige",
                        {{"prestige_points_added", amount.ToDouble()}, {"final_points", finalPoints.ToDouble()}});
    InteractionController::Instance()->MoveToCrank();
    // Saving waits until all the services are reset, so the save does not hold a half-finished
    // prestige. Listeners are told afterwards.
    SaveManager::Instance()->SaveAfter("Your prestige");
    PrestigeCompleted.Raise();
}

// Gives the amount for the history, which counts it even where an event pays nothing.
BigDouble Location::ClaimPrestigePoints(bool isDouble) {
    BigDouble amount;
    if (LocationAsset->PrestigeSettings->PrestigeType == PrestigeType::Normal) {
        // With isDouble, 101 unclaimed points give 151.5. Other prestige types skip this and leave
        // the amount at its default.
        amount = UnclaimedPrestigePoints.Value() * (isDouble ? DOUBLE_CLAIM_FACTOR : 1);
        Observable<BigDouble>& claimed = GameManager::Instance()->ClaimedPrestigePoints;
        // The sum is rounded down, not the amount: 10 claimed points plus 151.5 become 161, while
        // the caller still gets 151.5.
        if (!LocationAsset->IsEvent) claimed.Set(BigDouble::Floor(claimed.Value() + amount));
    }
    // Cleared for events and other prestige types as well, so the next run starts from zero.
    UnclaimedPrestigePoints.Set(0);
    return amount;
}

void Location::BeginNextPlayWindow() {
    // The logged start is what LocationsManager::GetEventLocationData uses to work out play time,
    // cooldown and the number of plays.
    GameManager::Instance()->HistoricalStats->LogLocationStart(*this);
    InventoryManager::Instance()->UnEquipAllItemsInLocation(ID());
    // The guide is optional: if the menu is not found, the window begins without it.
    if (Ref<UIMenu> guide = UIManager::Instance()->TryGetMenuByType(MenuType::LocationGuide)) guide->OpenMenu();
}

// The additional counts are added to the recorded ones, which lets a caller ask for the price
// after further resets or discounts without changing the history.
BigDouble Location::GetReversePrestigeCost(int additionalResets, int additionalDiscounts) const {
    const PrestigeResetSettings& settings = *LocationAsset->PrestigeSettings;
    if (settings.PrestigeType != PrestigeType::Reverse) {
        throw Error(ErrorKind::InvalidOperation,
                    Format("Attempt to reverse prestige in a non-reverse prestige location{0}", ID()));
    }
    HistoricalStatsSavedProperties& history = *GameManager::Instance()->HistoricalStats;
    int resets = additionalResets + history.GetPrestigeHistoryForLocation(ID());
    auto boosts = history.GetOneTimeBoosts(ID(), BoostAttribute::ReduceLocationResetCost, false);
    int discounts = additionalDiscounts + (boosts ? static_cast<int>(boosts->size()) : 0);
    // Each discount cancels one reset in the exponent. With base 100, factor 0.5, three resets and
    // one discount, the cost is 100 * 1.5^2 = 225. When discounts outnumber resets, the exponent
    // stops at 0 and the base cost remains.
    return settings.BaseReversePrestigeCost *
           BigDouble::Pow(settings.BaseReversePrestigeExponentFactor + 1, std::max(0, resets - discounts));
}

} // namespace zt
