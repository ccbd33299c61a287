/*
 * Runs the tile of one premium unlockable: its box, its price and the section with the purchase
 * and advert buttons. Initialize binds the assets and events, then UpdateState picks the look and
 * opens or closes the section. A successful unlock or an advert's reward runs UpdateState again,
 * whereas a change of Nobels only refreshes the price button. Resizing and fading are animated,
 * and the section takes input only once it has fully faded in.
 */
#include "game/shop/ui/PremiumUnlockableUI.h"

#include "engine/tween/Tweens.h"
#include "game/economy/GameManager.h"
#include "game/hud/TMPTags.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "game/shop/ui/WatchAdButton.h"

namespace zt {

namespace {

// In layout units.
constexpr float TILE_WIDTH = 112;
// The section's height when open; it closes to 0.
constexpr float SECTION_HEIGHT = 26;
constexpr float SHOW_SECONDS = 0.5f;
constexpr float HIDE_SECONDS = 1;

} // namespace

void PremiumUnlockableUI::Describe(Fields& fields) {
    FIELDS(_icon, _box, _nameLabel, _unlockedSectionCanvasGroup, _normalMaterial, _activeMaterial, _lockedBox,
           _activeBox, _unlockedBox, _purchaseButton, _purchaseButtonText, _watchAdButton, _unavailableWrapper,
           _menuHeights, _layoutScale);
}

void PremiumUnlockableUI::Initialize(PremiumUnlockableAsset* asset, PremiumUnlockableAsset* requiredUnlockable,
                                     bool isPremiumRoute) {
    // The fields are set before the subscriptions because the handlers read them. Nothing here
    // unsubscribes, so this is to be called once for each tile.
    _isPremiumRoute = isPremiumRoute;
    _unlockableAsset = asset;
    _requiredUnlockable = requiredUnlockable;
    GameManager::Instance()->Nobels.ChangedWithoutVariables.Subscribe(this, &PremiumUnlockableUI::UpdateCostButton);
    _purchaseButton->Clicked.Subscribe(this, &PremiumUnlockableUI::OnPurchaseButtonClick);
    _nameLabel->SetText(_unlockableAsset->Name);
    _icon->SetSprite(_unlockableAsset->Icon);
    _watchAdButton->Initialize(AdPlacement::NobelsDiscount, asset);
    _watchAdButton->RewardTrigger.Subscribe(this, &PremiumUnlockableUI::UpdateState);
    UpdateState();
}

void PremiumUnlockableUI::UpdateState() {
    Ref<PurchasedItemsManager> purchases = PurchasedItemsManager::Instance();
    // A tile on the premium route is unavailable here whatever is owned. Elsewhere a null
    // requirement means that nothing has to be unlocked first.
    bool isUnavailable =
        _isPremiumRoute || (_requiredUnlockable && !purchases->IsPermiumUnlockableUnlocked(_requiredUnlockable));
    _unavailableWrapper->SetActive(isUnavailable);
    if (isUnavailable || purchases->IsPermiumUnlockableUnlocked(_unlockableAsset)) {
        _box->GetMaterial() = _normalMaterial;
        // The locked box is only for an unmet requirement. Tiles of the premium route and those
        // already unlocked share the unlocked box, and the wrapper set above tells them apart.
        _box->SetSprite(isUnavailable && !_isPremiumRoute ? _lockedBox : _unlockedBox);
        return HideUnlockSection();
    }
    _box->GetMaterial() = _activeMaterial;
    _box->SetSprite(_activeBox);
    ShowUnlockSection();
    UpdateCostButton();
    // Each advert takes one off, so a cost of 3 reaches 0 after three, and there is nothing left
    // to discount. The purchase button stays, since the player still has to claim the unlock.
    _watchAdButton->SetActive(purchases->GetPremiumUnlockableCurrentCost(_unlockableAsset) > 0);
}

void PremiumUnlockableUI::UpdateCostButton() {
    BigDouble price = PurchasedItemsManager::Instance()->GetPremiumUnlockableCurrentCost(_unlockableAsset);
    _purchaseButton->SetInteractable(GameManager::Instance()->IsPurchasePossible(_unlockableAsset->CostType, price));
    _purchaseButtonText->SetText(TMPTags::GetCostString(price, _unlockableAsset->CostType));
}

void PremiumUnlockableUI::OnPurchaseButtonClick() {
    // A failed attempt changes nothing, so the tile keeps its state.
    if (PurchasedItemsManager::Instance()->AttemptUnlock(_unlockableAsset)) UpdateState();
}

void PremiumUnlockableUI::ShowUnlockSection() {
    _unlockedSectionCanvasGroup->SetActive(true);
    // Entry 1 of _menuHeights is the open tile and entry 0 the closed one, so the list needs both.
    Resize(At(_menuHeights, 1), SECTION_HEIGHT, SHOW_SECONDS, Ease::OutBounce);
    // Input waits for the end of the fade, half a second after the section appears.
    Tweens::Fade(_unlockedSectionCanvasGroup, 1, SHOW_SECONDS).OnComplete([this] { SetSectionInteractable(true); });
}

void PremiumUnlockableUI::HideUnlockSection() {
    // Input goes off at once, not after the fade, so that a section on its way out cannot be
    // tapped during that second.
    SetSectionInteractable(false);
    Resize(At(_menuHeights, 0), 0, HIDE_SECONDS, DEFAULT_EASE);
    Tweens::Fade(_unlockedSectionCanvasGroup, 0, HIDE_SECONDS).OnComplete([this] {
        // Deactivated only at the end, or the fade and the shrinking would not be seen.
        _unlockedSectionCanvasGroup->SetActive(false);
    });
}

void PremiumUnlockableUI::SetSectionInteractable(bool interactable) {
    _unlockedSectionCanvasGroup->SetInteractable(interactable);
    _unlockedSectionCanvasGroup->SetBlocksRaycasts(interactable);
}

// Takes over from whatever the tile and its section were still doing.
void PremiumUnlockableUI::Resize(float tileHeight, float sectionHeight, float seconds, Ease ease) {
    auto resize = [&](GameObject& object, float height) {
        // Without this, a close that follows soon after an open would leave two tweens pulling at
        // one size.
        Tweens::Kill(&object);
        // The width stays fixed and both sides are scaled: at a _layoutScale of 1.5 an open
        // section of 112 by 26 becomes 168 by 39.
        Tweens::Size(object, Vec2{TILE_WIDTH, height} * _layoutScale, seconds).SetEase(ease);
    };
    resize(GetObject(), tileHeight);
    resize(_unlockedSectionCanvasGroup->GetObject(), sectionHeight);
}

} // namespace zt
