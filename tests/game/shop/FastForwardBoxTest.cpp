#include "game/core/GameFeatures.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/plant/PlantTest.h"

namespace zt {
namespace {

class FastForwardBoxTest : public PlantTest {
protected:
    void OpenStore() {
        _shop = UIManager::Instance()->GetMenuByType(MenuType::ShopMenu);
        _shop->OpenMenu();
        // It opens on the location's deals.
        RunFrames(2);
        _shop->GetObject().Find("StoreTab")->GetComponent<Toggle>()->SetIsOn(true);
        RunFrames(2);
        _buy = Buy("CashHour");
    }
    Ref<Button> Buy(const char* box) const { return _shop->GetObject().Find(box)->Find("Buy")->GetComponent<Button>(); }
    static BigDouble Nobels() { return Game().GetResourceAmount(ZTResourceTypes::Nobels); }

    Ref<UIMenu> _shop;
    Ref<Button> _buy;
};

// The hour for sale is of the plant that is there: none while the player travels, then the next location's.
TEST_F(FastForwardBoxTest, SellsNothingBetweenTwoLocations) {
    Here().ChangeResource(ZTResourceTypes::Nobels, 1000);
    Hire();
    OpenStore();
    ASSERT_TRUE(_buy->IsInteractable());
    Routine switching = Locations().StartRoutine(Locations().StartOrLoadLocationCoroutine(Twin()));
    int boughtBetween = 0;
    ASSERT_TRUE(RunUntil([&] {
        Ref<Location> active = Locations().ActiveLocation;
        BigDouble before = Nobels();
        _buy->Click();
        if (!active || !active->IsBound()) boughtBetween += Nobels() < before;
        return !switching.IsRunning();
    }));
    EXPECT_EQ(boughtBetween, 0);
    EXPECT_EQ(Here().ID(), TWIN_ID);

    // The twin has no muscle yet, so its hour would bring nothing.
    RunFrames(2);
    EXPECT_TRUE(_shop->IsOpen());
    EXPECT_FALSE(_buy->IsInteractable());
    _shop->CloseMenu();
    Hire();
    OpenStore();
    EXPECT_TRUE(_buy->IsInteractable());
    BigDouble before = Nobels();
    _buy->Click();
    EXPECT_LT(Nobels(), before);
}

// An hour of a town with no muscle earns no cash, and research waits for the laboratory: neither is sold for a price.
TEST_F(FastForwardBoxTest, SellsNoHourThatWouldBringNothing) {
    Here().ChangeResource(ZTResourceTypes::Nobels, 1000);
    OpenStore();
    EXPECT_FALSE(Buy("CashHour")->IsInteractable());
    EXPECT_FALSE(Buy("ResearchHour")->IsInteractable());

    _shop->CloseMenu();
    Hire();
    OpenStore();
    EXPECT_TRUE(Buy("CashHour")->IsInteractable());
    EXPECT_FALSE(Buy("ResearchHour")->IsInteractable());

    _shop->CloseMenu();
    Game().GameFeatures->UnlockLab();
    OpenStore();
    EXPECT_TRUE(Buy("ResearchHour")->IsInteractable());
    BigDouble before = Nobels();
    Buy("ResearchHour")->Click();
    EXPECT_LT(Nobels(), before);
    EXPECT_GT(Here().ResearchPoints(), 0);
}

} // namespace
} // namespace zt
