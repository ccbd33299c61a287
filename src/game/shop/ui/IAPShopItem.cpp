/*
 * Sells one store product and plays its reward. The tile shows itself as not initialized until the
 * base routine finishes, and only then listens for clicks and purchases. Each click subscribes
 * OnPurchased for that attempt, and OnPurchased removes the subscription again before it shows the
 * reward and the thanks.
 */
#include "game/shop/ui/IAPShopItem.h"

#include "game/core/RewardType.h"
#include "game/hud/DialogueService.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/lab/Scientist.h"
#include "game/lab/ScientistManager.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/IAPProduct.h"

namespace zt {

namespace {

// The thanks come after a completed purchase, so a failure to find a speaker or show the dialogue
// is only logged, and OnPurchased still reaches SetState.
void SayThanks() {
    try {
        Ref<Character> speaker = At(ScientistManager::Instance()->ScientistByUID.Values(), 0)->Prototype();
        DialogueService::Instance()->ShowDialogue(0, speaker, "Thank you for supporting Zentara <3");
    } catch (...) {
        Log::Warning("Could not show thank you dialogue: " + Error::Current().ToString());
    }
}

} // namespace

void IAPShopItem::Start() {
    ShowNotInitialized();
    StartRoutine(Initialize());
}

Task<> IAPShopItem::Initialize() {
    // Waiting here keeps the button without a handler until the product can be dealt with.
    co_await FollowInitialization();
    _buyButton->Clicked.Subscribe(this, &IAPShopItem::OnBuyClick);
    IAPManager::Instance()->ProductPurchased.Subscribe(this, &IAPShopItem::SetState);
}

void IAPShopItem::OnBuyClick() {
    Ref<PurchasedItemsManager> purchases = PurchasedItemsManager::Instance();
    // A cancelled attempt has left its subscription, which would play the reward twice.
    purchases->UnsubscribeFromIAP(_product, this);
    // Subscribed before the purchase starts, so that one completing at once is not missed.
    purchases->SubscribeToIAP(_product, this, &IAPShopItem::OnPurchased);
    IAPManager::Instance()->InitiatePurchaseProduct(_product);
}

void IAPShopItem::OnPurchased() {
    PurchasedItemsManager::Instance()->UnsubscribeFromIAP(_product, this);
    for (const OneTimeRewardSettings& reward : _product->OneTimeRewards) {
        // Only Nobels have a flight to show here; other one-time rewards are passed over.
        if (reward.RewardType != OneTimeRewardType::Nobels) continue;
        ResourceCollectorManager::Instance()->CollectResource(&GetObject(), RewardType::Nobels, reward.Amount);
    }
    SayThanks();
    SetState();
}

} // namespace zt
