#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

class FastForwardBoxTest : public EconomyTest {
protected:
    void OpenStore() {
        _shop = UIManager::Instance()->GetMenuByType(MenuType::ShopMenu);
        _shop->OpenMenu();
        // It opens on the location's deals.
        RunFrames(2);
        _shop->GetObject().Find("StoreTab")->GetComponent<Toggle>()->SetIsOn(true);
        RunFrames(2);
        _buy = _shop->GetObject().Find("CashHour")->Find("Buy")->GetComponent<Button>();
    }
    static BigDouble Nobels() { return Game().GetResourceAmount(ZTResourceTypes::Nobels); }

    Ref<UIMenu> _shop;
    Ref<Button> _buy;
};

// The hour for sale is of the plant that is there: none while the player travels, then the next location's.
TEST_F(FastForwardBoxTest, SellsNothingBetweenTwoLocations) {
    Here().ChangeResource(ZTResourceTypes::Nobels, 1000);
    OpenStore();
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

    RunFrames(2);
    EXPECT_TRUE(_shop->IsOpen());
    EXPECT_TRUE(_buy->IsInteractable());
    BigDouble before = Nobels();
    _buy->Click();
    EXPECT_LT(Nobels(), before);
}

} // namespace
} // namespace zt
