/*
 * Drives one offer row of the shop menu through its button and checks what it does to the town's
 * money, rewards and labels. ShowBox must run first in each test, since it fills the row and
 * button that the checks read. Prices and rewards come from the small shop of ShopTest, which some
 * tests alter before they make the row.
 */
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/IUpgrade.h"
#include "game/economy/InventionsManager.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/shop/ShopTest.h"
#include "game/shop/ui/PurchaseOfferBox.h"

namespace zt {

namespace {

class PurchaseOfferBoxTest : public ShopTest {
protected:
    // Makes the box in a menu that is already open.
    void ShowBox(const std::string& uid) {
        Ref<UIMenu> menu = UIManager::Instance()->GetMenuByType(MenuType::ShopMenu);
        menu->OpenMenu();
        _box = Prefab::FromText("shop/OfferRow").Instantiate(&menu->GetObject());
        _box->GetComponent<PurchaseOfferBox>()->Initialize(&Offer(uid), menu);
        _buy = _box->Find("Buy")->GetComponent<Button>();
    }

    std::string Amount() const { return _box->Find("Amount")->GetComponent<Label>()->Text(); }

    Ref<GameObject> _box;
    Ref<Button> _buy;
};

TEST_F(PurchaseOfferBoxTest, FollowsTheBalanceAndChargesOnceEvenAfterBeingHidden) {
    Town().ResetMoney();
    ShowBox("near");
    EXPECT_FALSE(_buy->IsInteractable());
    Town().ChangeResource(ZTResourceTypes::Cash, 2000);
    EXPECT_TRUE(_buy->IsInteractable());

    _box->SetActive(false);
    _box->SetActive(true);
    _buy->Click();
    // The claim has hidden the button, so the handler is called directly to try a second purchase.
    // Only one price of 900 may leave the 2000, and hiding and showing the row beforehand must not
    // add a charge either.
    _box->GetComponent<PurchaseOfferBox>()->OnPurchaseClick();
    EXPECT_EQ(Town().GetCurrentMoney(), 1100);
    EXPECT_EQ(Amount(), "Claimed");
    EXPECT_FALSE(_buy->GetObject().IsActiveSelf());
}

TEST_F(PurchaseOfferBoxTest, AConstantOfferIsGrantedEveryTime) {
    Town().LoadMoney(25);
    ShowBox("always");
    // The money covers two of the three clicks: 25 - 2 x 10 = 5 left, and 2 x 7 = 14 research
    // points.
    for (int click = 0; click < 3; ++click) _buy->Click();
    EXPECT_EQ(Town().GetCurrentMoney(), 5);
    EXPECT_EQ(Town().ResearchPoints(), 14);
    EXPECT_EQ(Amount(), "7");
}

TEST_F(PurchaseOfferBoxTest, AFailedGrantIsRefunded) {
    Town().LoadMoney(1000);
    // A boost cannot be logged for a location without a history.
    GameManager::Instance()->HistoricalStats->LocationHistory.clear();
    // Both kinds of offer are tried, as the periodic one must also lose its claim when its price
    // is given back.
    for (const char* uid : {"always", "near"}) {
        Offer(uid).RewardType = RewardType::Boost;
        Offer(uid).OneTimeBoosts = Offer("trivia").OneTimeBoosts;
        ShowBox(uid);
        _buy->Click();
        EXPECT_EQ(Town().GetCurrentMoney(), 1000);
        EXPECT_TRUE(WasLogged(std::string("Could not make purchase ") + uid));
    }
    EXPECT_FALSE(Shops().IsClaimed(Offer("near")));
}

TEST_F(PurchaseOfferBoxTest, AnOfferTakesOnlyLevelsThatAreThere) {
    auto rack = InventionsManager::Instance()->GetUpgradeByUUID("vial-rack").As<ILocalUpgrade>();
    InventionsManager::Instance()->ClaimUpgrade(rack, Town().LocationAsset, 4);
    ShowBox("downgrade");
    _buy->Click();
    // The level number is one below the count of levels claimed: four claimed less two taken
    // leaves level 1. From there the offer, which takes two, can no longer be bought.
    EXPECT_EQ(rack->GetLevel(Town().LocationAsset), 1);
    EXPECT_FALSE(_buy->IsInteractable());

    // A part of a level is not taken, so one and a half levels are there to be taken.
    Offer("downgrade").RewardAmount = -1.5;
    // The amount was changed in the settings themselves, so the box is told to look again.
    _box->GetComponent<PurchaseOfferBox>()->UpdateState();
    EXPECT_TRUE(_buy->IsInteractable());
}

} // namespace

} // namespace zt
