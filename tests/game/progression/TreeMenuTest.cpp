/*
 * Flings one tree of the tree menu and switches tabs while it slides, checking that the position
 * belongs to the tab.
 */
#include "engine/input/Input.h"
#include "engine/ui/Raycast.h"
#include "game/progression/ProgressionTest.h"

namespace zt {

namespace {

using TreeMenuTest = ProgressionTest;

TEST_F(TreeMenuTest, ATabOpensWhereItWasLeftEvenInTheMiddleOfAFling) {
    UIMenu& menu = Menu(MenuType::TreeMenu);
    menu.OpenMenu();
    RunSeconds(0.6);
    Ref<ScrollView> view = menu.GetObject().GetComponentInChildren<ScrollView>();
    const GameObject& trees = *menu.GetObject().Find("Trees");

    // A quick upward flick, let go without resting, keeps the science tree sliding.
    Rect area = ScreenRectOf(view->GetObject());
    // Starting a quarter of the height off the centre leaves room for the drag of 480, made in
    // four moves of 120, one per frame.
    Vec2 from = area.Center() - Vec2{0, area.Size().y / 4};
    Input::Inject(InputEvent::Down(from));
    RunFrames();
    for (int step = 1; step <= 4; ++step) {
        Input::Inject(InputEvent::Move(from + Vec2{0, 120.f * static_cast<float>(step)}));
        RunFrames();
    }
    Input::Inject(InputEvent::Up(from + Vec2{0, 480}));
    RunFrames();
    float flungTo = trees.AnchoredPosition().y;
    ASSERT_NE(flungTo, 0) << "the flick did not scroll";

    Part<Toggle>(menu, "PowerTab").SetIsOn(true);
    RunSeconds(2);
    // Neither the position nor the remaining speed of the fling may carry over to the other tab.
    EXPECT_EQ(trees.AnchoredPosition().y, 0);

    Part<Toggle>(menu, "ScienceTab").SetIsOn(true);
    RunSeconds(2);
    // The slide must have stopped at the switch, not run on while the tab was hidden.
    EXPECT_NEAR(trees.AnchoredPosition().y, flungTo, 1);
}

} // namespace

} // namespace zt
