/*
 * Opens the report a player sees after an absence and checks what it lists and what its advert
 * offer pays. Report builds the same absence of 3720 seconds each time and varies only the cash
 * and the extra earnings. The outcome of the offer depends on state outside the popup, namely an
 * owned reward that skips adverts or the behaviour set for the advert service.
 */
#include "PlantTest.h"
#include "game/core/CalcUtils.h"
#include "game/core/ui/UIManager.h"
#include "game/plant/ui/IdleReportPopup.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/IAPProduct.h"
#include "platform/Platform.h"

namespace zt {

namespace {

class IdleReportPopupTest : public PlantTest {
protected:
    IdleReportPopup& Report(BigDouble cash, EarningsWrapper earnings = {}) {
        auto& popup = *UIManager::Instance()->GetMenuByType(MenuType::IdleReport).As<IdleReportPopup>();
        TimeSpan away = TimeSpan::FromSeconds(3720);
        // The research comes in two parts, 2 and 3, which the popup shows as one sum of 5.
        popup.OpenMenu(away, {FastForwardType::IdleProgression, away, cash, {2, 3}, 0, std::move(earnings)});
        RunSeconds(2);
        return popup;
    }
};

TEST_F(IdleReportPopupTest, SkippingAdvertsPaysOncePerReport) {
    IAPManager::Instance()->InitiatePurchaseProduct(Assets::Get<IAPProduct>("product-skip-adverts"));
    ASSERT_TRUE(
        RunUntil([] { return PurchasedItemsManager::Instance()->IsRewardOwned(PermanentRewardType::SkipAllAds); }));
    // The same popup is opened three times, so each opening must allow one new payment while the
    // second click in a round pays nothing. A cash value of NaN must add nothing, because added to
    // the balance it would turn all of it into NaN. That leaves 500 + 20.
    for (BigDouble cash : {BigDouble(500), BigDouble::NaN(), BigDouble(20)}) {
        IdleReportPopup& popup = Report(cash);
        EXPECT_EQ(TextOf(popup, "IdleResearch"), "5");
        popup.CloseWithAds();
        popup.CloseWithAds();
    }
    EXPECT_EQ(Here().GetCurrentMoney(), 520);
}

TEST_F(IdleReportPopupTest, WithoutAnAdvertTheOfferDoesNothing) {
    // Set before the report opens, because by the time Report returns the advert has already been
    // asked for and refused.
    Platform::Get().SetBehavior("adverts", ParseServiceBehavior("refuse"));
    IdleReportPopup& popup = Report(500);
    EXPECT_TRUE(WasLogged("Rewarded ad failed to load an ad with error : "));
    EXPECT_FALSE(popup.GetObject().Find("DoubleCash")->GetComponent<Button>()->IsInteractable());
    popup.CloseWithAds();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(Here().GetCurrentMoney(), 0);
}

TEST_F(IdleReportPopupTest, OnlyResourcesBesideCashAndResearchAreListedBelow) {
    using enum ZTResourceTypes;
    EXPECT_EQ(TextOf(Report(500, EarningsWrapper({{Cash, 500}, {Research, 5}})), "IdleExtras"), "");
    IdleReportPopup& popup = Report(500, EarningsWrapper({{Nobels, 4}, {Cash, 500}, {UnclaimedPrestige, 7}}));
    // The 4 Nobels and 7 prestige points stand side by side in the plain text. Cash has its own
    // label and is left out here.
    EXPECT_EQ(TextOf(popup, "IdleExtras"), "47");
    EXPECT_EQ(TextOf(popup, "IdleCash"), "500");
    EXPECT_EQ(TextOf(popup, "TimeAway"), CalcUtils::FormatTime(TimeSpan::FromSeconds(3720)));
}

} // namespace

} // namespace zt
