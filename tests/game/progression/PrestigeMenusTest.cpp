/*
 * Checks that an open prestige confirmation closes when the active location is switched away, and
 * that clicks made during the switch reset nothing.
 */
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

class PrestigeMenusTest : public EconomyTest {};

// The confirmation shows and resets the location that is there, so a location that goes takes it along.
TEST_F(PrestigeMenusTest, TheConfirmationClosesWithItsLocationAndResetsNothingOnTheWay) {
    Here().IncreaseMoney(1e9);
    Ref<UIMenu> confirmation = UIManager::Instance()->GetMenuByType(MenuType::PrestigeConfirmationMenu);
    confirmation->OpenMenu();
    RunSeconds(0.5);
    Ref<Button> prestige = confirmation->GetObject().Find("RegularPrestige")->GetComponent<Button>();
    BigDouble claimed = Game().ClaimedPrestigePoints.Value();

    Routine switching = Locations().StartRoutine(Locations().StartOrLoadLocationCoroutine(Twin()));
    ASSERT_TRUE(RunUntil([&] {
        // While no location is active, a click or a reopening may come in any frame. Neither may
        // claim points, which is why the total taken beforehand is compared again at the end.
        if (!Locations().ActiveLocation) {
            prestige->Click();
            confirmation->OpenMenu();
        }
        return !switching.IsRunning();
    }));
    EXPECT_EQ(Here().ID(), TWIN_ID);
    EXPECT_FALSE(confirmation->IsOpen());
    EXPECT_EQ(Game().ClaimedPrestigePoints.Value(), claimed);
}

} // namespace
} // namespace zt
