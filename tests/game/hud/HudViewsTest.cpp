/*
 * Switches between the map, a location and its local views, and checks which parts of the HUD
 * show. The panels are judged by the alpha of their canvas groups, the scroll arrow by its active
 * flag and its sprite.
 */
#include "game/city/CityTest.h"
#include "game/core/GameFeatures.h"
#include "game/core/ui/MainCanvas.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"

namespace zt {

namespace {

class HudViewsTest : public CityTest {
protected:
    static Ref<GameObject> Find(const char* path) { return MainCanvas::Instance()->GetObject().Find(path); }
    static float AlphaOf(const char* panel) { return Find(panel)->GetComponent<CanvasGroup>()->Alpha(); }
    static GameViewManager& Views() { return *GameViewManager::Instance(); }

    void FinishSwitch() {
        // The switch needs a moment to begin. Without these frames the wait below could see that
        // nothing is switching yet and end at once.
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !Views().IsSwitchingView(); }));
    }
};

TEST_F(HudViewsTest, ALocationsPanelsLeaveForTheMapAndComeBack) {
    Views().OnRequestSwitchToOverworld();
    FinishSwitch();
    EXPECT_EQ(AlphaOf("PowerPanel"), 0);
    // A panel that is merely transparent would still catch the taps meant for the map.
    EXPECT_FALSE(Find("BottomNavigation")->GetComponent<CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(AlphaOf("TopPanelFull"), 1);

    Views().OnRequestSwitchToLocationAsync(Town());
    FinishSwitch();
    // The panels are still fading in when the switch itself is over.
    RunSeconds(1.2);
    EXPECT_EQ(AlphaOf("PowerPanel"), 1);
}

TEST_F(HudViewsTest, TheScrollArrowBelongsToATowersPlantView) {
    Ref<GameObject> arrow = Find("ScrollArrow");
    auto direction = [&] { return arrow->GetComponentInChildren<Image>()->GetSprite().Name(); };
    EXPECT_FALSE(arrow->IsActiveSelf());
    Enter(Twin());
    // Raised by hand, so the arrow reacts without the whole transition being played.
    Views().TransitionLocationFinished.Raise();
    ASSERT_TRUE(arrow->IsActiveSelf());

    InteractionController::Instance()->LastConstructedBuildingVisibilityChanged.Raise(true);
    EXPECT_EQ(direction(), "arrow_down");
    arrow->GetComponent<Button>()->Click();
    EXPECT_EQ(direction(), "arrow_up");

    // Comes before the request, so that there is a lab view to switch to.
    Game().GameFeatures->UnlockLab();
    Views().OnRequestSwitchLocalView(LocalView::Lab);
    RunFrames(2);
    EXPECT_FALSE(arrow->IsActiveSelf());
}

} // namespace

} // namespace zt
