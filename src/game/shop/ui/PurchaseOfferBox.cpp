/*
 * Binds one offer to the widgets of a shop row and carries out its purchase. Initialize stores the
 * offer and its menu, and the box then listens to its buttons and menu while it is enabled, and to
 * resource changes while that menu is open. An opening or a resource change leads to UpdateState,
 * which redraws the row from the offer, the active location and what the player can afford. A
 * purchase is paid first and granted second, and the cost is returned if the grant fails.
 */
#include "game/shop/ui/PurchaseOfferBox.h"

#include "game/core/Analytics.h"
#include "game/core/LocalizationService.h"
#include "game/core/RewardDescriptionSettings.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/IUpgrade.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/TMPTags.h"
#include "game/hud/ui/ZTTooltip.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/inventory/ui/RewardGrantedMenu.h"
#include "game/shop/ShopManager.h"

namespace zt {

namespace {

constexpr Vec2 TOOLTIP_OFFSET{0, 0.3f};

Location& ActiveLocation() { return *LocationsManager::Instance()->ActiveLocation; }

// None stands both for an offer that is no boost and for one with an empty boost list, so callers
// can compare the result without checking either.
BoostAttribute FirstBoostOf(const PurchaseOfferSettings& offer) {
    return offer.IsBoost() && !offer.OneTimeBoosts.empty() ? offer.OneTimeBoosts.front().BoostAttribute
                                                           : BoostAttribute::None;
}

// How one more discount changes the cost of the location's reset: a negative number.
BigDouble ResetCostChange() {
    // If the reset costs 50 now and 45 with one more discount, this gives 45 - 50 = -5.
    return ActiveLocation().GetReversePrestigeCost(0, 1) - ActiveLocation().GetReversePrestigeCost(0, 0);
}

// Gives an empty name when the settings have no entry for the location's trivia category.
std::string TriviaCategoryName() {
    const auto* trivia =
        GameManager::Instance()->UISettings->GetTriviaUISettings(ActiveLocation().LocationAsset->TriviaCategory);
    return trivia ? LocalizationService::Instance()->GetLocalizedString(trivia->Name) : "";
}

std::string InBlue(const std::string& text) {
    return TMPTags::GetMaterialPresetTag(text, TMPTags::LANA_STRONG_BLUE_PRESET);
}

} // namespace

void PurchaseOfferBox::Describe(Fields& fields) {
    FIELDS(_iconButton, _rewardIcon, _headerLabel, _rewardAmountLabel, _costLabel, _purchaseButton, _menu,
           _overridePurchaseOffer, _overridePurchaseOfferSettings);
}

// Only a box that carries its own offer sets itself up here; the others wait for a caller to use
// Initialize.
void PurchaseOfferBox::Start() {
    if (!_overridePurchaseOffer) return;
    // Comes before Initialize, which reads the offer at once if the menu is already open.
    _overridePurchaseOfferSettings.OnAfterDeserialize();
    Initialize(&_overridePurchaseOfferSettings, _menu ? _menu : GetObject().GetComponentInParent<UIMenu>());
}

void PurchaseOfferBox::Initialize(const PurchaseOfferSettings* offer, UIMenu* menu) {
    // Must run before _menu is replaced, because it unsubscribes through that field; afterwards
    // the old menu would still call this box.
    Unsubscribe();
    // The cached texts were built for the previous offer.
    _cachedFields = {};
    _purchaseOfferSettings = offer;
    _menu = menu;
    // A disabled box is left alone here, and OnEnable subscribes it later.
    if (IsActiveAndEnabled()) Subscribe();
}

// The shop's tabs disable and enable their boxes.
void PurchaseOfferBox::OnEnable() {
    // Enabling can come before Initialize, when there is no offer to show; Initialize then
    // subscribes by itself.
    if (_purchaseOfferSettings) Subscribe();
}

void PurchaseOfferBox::OnDisable() { Unsubscribe(); }

void PurchaseOfferBox::Subscribe() {
    _purchaseButton->Clicked.Subscribe(this, &PurchaseOfferBox::OnPurchaseClick);
    _iconButton->Clicked.Subscribe(this, &PurchaseOfferBox::OnInfoClick);
    _menu->Opened.Subscribe(this, &PurchaseOfferBox::OnMenuOpened);
    _menu->Closed.Subscribe(this, [this] { GameManager::Instance()->ResourceChanged.Unsubscribe(this); });
    // A menu that is already open raised its event before this subscription, so the handler is
    // called directly.
    if (_menu->IsOpen()) OnMenuOpened();
}

void PurchaseOfferBox::Unsubscribe() {
    // Subscribe needs a menu, so without one there is nothing to undo.
    if (!_menu || Application::IsQuitting()) return;
    GameManager::Instance()->ResourceChanged.Unsubscribe(this);
    _purchaseButton->Clicked.Unsubscribe(this);
    _iconButton->Clicked.Unsubscribe(this);
    _menu->Opened.Unsubscribe(this);
    _menu->Closed.Unsubscribe(this);
}

// Also reached from Subscribe, so a box that is enabled again under an open menu logs another
// view.
void PurchaseOfferBox::OnMenuOpened() {
    Analytics::LogEvent("shop_deal_view", "id", _purchaseOfferSettings->UID);
    UpdateState();
    GameManager::Instance()->ResourceChanged.Subscribe(this, &PurchaseOfferBox::UpdateState);
}

void PurchaseOfferBox::OnPurchaseClick() {
    const PurchaseOfferSettings& offer = *_purchaseOfferSettings;
    Ref<ShopManager> shop = ShopManager::Instance();
    Ref<GameManager> game = GameManager::Instance();
    // Checked again before any payment, so a periodic offer that has been claimed costs nothing
    // more even if the button still shows.
    if (offer.IsPeriodic() && shop->IsClaimed(offer)) return;
    if (!game->AttemptPurchase(offer.CostType, offer.CostAmount)) return;
    // Periodic offers go through Claim and the rest through Grant; either may refuse, which leads
    // to the refund below.
    if (offer.IsPeriodic() ? shop->Claim(offer) : shop->Grant(offer)) {
        UpdateState();
    } else {
        // Returns the payment as a purchase at the negated cost: an offer that cost 20 is undone
        // with -20.
        game->AttemptPurchase(offer.CostType, -offer.CostAmount);
    }
}

void PurchaseOfferBox::UpdateState() {
    // A menu may be open while a load replaces the location; the box goes with the old one.
    if (!LocationsManager::Instance()->ActiveLocation) return;
    const PurchaseOfferSettings& offer = *_purchaseOfferSettings;
    bool isClaimed = offer.IsPeriodic() && ShopManager::Instance()->IsClaimed(offer);
    ShowReward();
    // A claimed periodic offer loses its button and shows a word in place of the amount, but keeps
    // its icon and header.
    _purchaseButton->SetActive(!isClaimed);
    _rewardAmountLabel->SetText(isClaimed ? "Claimed" : GetAmountText());
    _costLabel->SetText(TMPTags::GetResourceText(ZTResourcesManager::Instance()->GetZTResourceByType(offer.CostType),
                                                 offer.CostAmount));

    bool isAffordable = GameManager::Instance()->IsPurchasePossible(offer.CostType, offer.CostAmount);
    if (offer.RewardAmount > 0) {
        _purchaseButton->SetInteractable(isAffordable);
    } else if (TakesLevels()) {
        // With 3 levels and a reward count of -3 the sum is 0 and the button stays usable; with 2
        // levels it is -1 and the button is disabled.
        auto upgrade =
            InventionsManager::Instance()->GetUpgradeByUUID(offer.ResearchInvention->UID).As<ILocalUpgrade>();
        // The claim takes whole levels, as many as this: more than the invention has would take it below unclaimed.
        _purchaseButton->SetInteractable(isAffordable &&
                                         upgrade->GetLevel(ActiveLocation().LocationAsset) + offer.RewardCount() >= 0);
    }
}

// The sign of the reward tells an offer that gives levels of an invention from one that takes them
// as its price.
bool PurchaseOfferBox::TakesLevels() const {
    return _purchaseOfferSettings->IsInventionProrotype() && _purchaseOfferSettings->RewardAmount < 0;
}

void PurchaseOfferBox::ShowReward() {
    const PurchaseOfferSettings& offer = *_purchaseOfferSettings;
    auto show = [this](const Sprite& icon, std::string_view header) {
        _rewardIcon->SetSprite(icon);
        if (_headerLabel) _headerLabel->SetText(header);
    };
    // A boost without a one-time description falls back to the text of the general display data,
    // which also supplies the icon in both cases.
    if (offer.IsBoost()) {
        StatDisplayData display = GameManager::Instance()->UISettings->GetBoostsDisplayData(offer.OneTimeBoosts, {});
        show(display.BigIcon,
             DescribeOneTimeBoost(PurchaseOfferBoxCachedFields::CachedRewardString).value_or(display.Text));
    } else if (offer.IsInventoryItem()) {
        show(offer.InventoryItemPrototype->Icon, offer.InventoryItemPrototype->Name);
    } else if (offer.IsInventionProrotype()) {
        show(offer.ResearchInvention->MenuSprite, offer.ResearchInvention->Name);
    } else if (offer.IsZTResource()) {
        show(offer.Resource->Icon, offer.Resource->Name);
    } else {
        // Clears whatever an earlier offer left in the row.
        show({}, "");
    }
}

std::string PurchaseOfferBox::GetAmountText() const {
    // The worth of a reset discount depends on the active location, so the change in cost is shown
    // instead of the offer's own amount.
    if (FirstBoostOf(*_purchaseOfferSettings) == BoostAttribute::ReduceLocationResetCost)
        return ResetCostChange().ToString();
    std::string amount = _purchaseOfferSettings->RewardAmount.ToString();
    return TakesLevels() ? InBlue(amount) : amount;
}

// Both the row's header and the tooltip are built here from the same short description. The field
// selects the cache entry, because the tooltip of a discount takes a second argument, the change
// in cost, which the header does without.
std::optional<std::string> PurchaseOfferBox::DescribeOneTimeBoost(PurchaseOfferBoxCachedFields field) {
    BoostAttribute attribute = FirstBoostOf(*_purchaseOfferSettings);
    bool isDiscount = attribute == BoostAttribute::ReduceLocationResetCost;
    if (!isDiscount && attribute != BoostAttribute::ResetTrivia) return {};

    bool namesAmount = isDiscount && field == PurchaseOfferBoxCachedFields::CachedTooltip;
    // Arguments are built on the first use of a field and kept until Initialize clears the cache.
    auto arguments = _cachedFields.TryGetKey(field);
    if (!arguments) {
        MixedLocalizationArguments::List texts{
            {0, isDiscount ? ActiveLocation().LocationAsset->Name : TriviaCategoryName()}};
        if (namesAmount) texts.emplace_back(1, ResetCostChange().ToString());
        arguments = _cachedFields.SetValue(field, {{}, texts});
    }
    const BoostUISettings& settings = GameManager::Instance()->UISettings->StatsSettings.GetBoostUISettings(attribute);
    return LocalizationService::Instance()->GetLocalizedString(settings.OneTimeBoostDescriptionShort, namesAmount,
                                                               *arguments);
}

void PurchaseOfferBox::OnInfoClick() {
    // An inventory item is presented in the reward menu rather than in a tooltip.
    if (_purchaseOfferSettings->IsInventoryItem()) {
        RewardGrantedMenu::Instance()->Open(_purchaseOfferSettings->InventoryItemPrototype, 1, false, true);
    } else {
        ZTTooltip::Instance()->ShowTooltip(GetTooltipText(), &GetObject(), TOOLTIP_OFFSET);
    }
}

std::string PurchaseOfferBox::GetTooltipText() {
    const PurchaseOfferSettings& offer = *_purchaseOfferSettings;
    if (offer.IsBoost()) return DescribeOneTimeBoost(PurchaseOfferBoxCachedFields::CachedTooltip).value_or("");
    if (offer.IsInventionProrotype()) {
        const std::string& name = offer.ResearchInvention->Name;
        // A negative amount brings its own sign: 3 reads "+3 name", while -2 reads "-2 name" in
        // blue.
        return offer.RewardAmount > 0 ? Format("+{0} {1}", offer.RewardAmount, name)
                                      : InBlue(Format("{0} {1}", offer.RewardAmount, name));
    }
    if (offer.IsZTResource()) return Format("+{0} {1}", offer.RewardAmount, offer.Resource->Name);
    if (!offer.Resource) return "";
    return Format("+ {0}", TMPTags::GetRewardString(offer.RewardAmount,
                                                    ZTResource::ResourceTypeToReward(offer.Resource->ResourceType)));
}

} // namespace zt
