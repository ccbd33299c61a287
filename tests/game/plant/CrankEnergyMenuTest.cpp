/*
 * Reads the juice menu's labels and presses its buttons while the stock, the staff and the auto
 * buyers change underneath. Shown reopens the menu before each reading, so a label reflects the
 * present state and not the one from an earlier opening. The buttons are called directly and their
 * effect is checked in the manager as well as on screen.
 */
#include "PlantTest.h"
#include "game/core/ui/UIManager.h"
#include "game/plant/ui/CrankEnergyMenu.h"

namespace zt {

namespace {

class CrankEnergyMenuTest : public PlantTest {
protected:
    static CrankEnergyMenu& Menu() {
        return *UIManager::Instance()->GetMenuByType(MenuType::JuiceManagementMenu).As<CrankEnergyMenu>();
    }
    std::string Shown(std::string_view label) {
        // Time has to pass before the menu is opened and again before the label is read, so that
        // changes made by the test reach the text.
        RunSeconds(0.2);
        Menu().OpenMenu(false);
        RunFrames();
        return TextOf(Menu(), label);
    }
};

TEST_F(CrankEnergyMenuTest, TheEstimateSaysWhoDrinksAndForHowLong) {
    EXPECT_EQ(Shown("TimeLeft"), "No Hired Muscles.");
    IWorker& muscle = Hire();
    // A rested muscle can still work off its endurance, so there is time left even without a
    // bottle. The warning appears only when both are gone.
    EXPECT_TRUE(Shown("TimeLeft").starts_with("Good for: ")) << Shown("TimeLeft");
    EXPECT_EQ(Shown("Coverage"), "0%");
    muscle.SetCurrentEndurance(0);
    EXPECT_EQ(Shown("TimeLeft"), "No Juice Left!");

    Claim("buyer", 3);
    // One muscle with 20 seconds of endurance drinks 60 / 20 = 3 bottles a minute, just what three
    // buyers deliver.
    Juice().AutoBuyAmount.Set(3);
    EXPECT_EQ(Shown("TimeLeft"), "Good for eternity.");
    EXPECT_EQ(Shown("Coverage"), "100%");
}

TEST_F(CrankEnergyMenuTest, TheAutoBuyerShowsItsShareOfThePool) {
    Claim("buyer", 3);
    EXPECT_EQ(Shown("PerMinute"), "0");
    EXPECT_EQ(Shown("Available"), "Auto Buyers Available: 3/3");
    Menu().OnIncreaseClick();
    Menu().OnIncreaseClick();
    EXPECT_EQ(Shown("PerMinute"), "2/m");
    EXPECT_EQ(Shown("Available"), "Auto Buyers Available: 1/3");
    Menu().OnDecreaseClick();
    EXPECT_EQ(Juice().AutoBuyAmount.Value(), 1);
}

TEST_F(CrankEnergyMenuTest, FillingUpOffersOnlyWhatFits) {
    Here().LoadMoney(35);
    EXPECT_FALSE(Shown("FillUp/Label").empty());
    // 35 pays for three bottles at 10. The second click has money for far more but only three
    // places left.
    Menu().OnBuyMaxButtonClick();
    EXPECT_EQ(Juice().GetFuel(), 3);
    Here().LoadMoney(1000);
    Menu().OnBuyMaxButtonClick();
    EXPECT_EQ(Juice().GetFuel(), 6);
    EXPECT_EQ(Shown("FillUp/Label"), "");
    EXPECT_FALSE(Menu().GetObject().Find("FillUp")->GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(Shown("StockBar/Label"), "6/6");
}

} // namespace

} // namespace zt
