/*
 * Scrolls views by drag, wheel and code and checks how far their content has moved and who
 * received the pointer. The fixture shows one view 400 high over ten rows of 200, so its offset
 * runs from 0 at the top to 2000 - 400 = 1600, and it counts the clicks of all buttons to show
 * when a drag was wrongly taken for a tap.
 */
#include "support/InterfaceTest.h"

namespace zt {

namespace {

class ScrollViewTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        std::string rows;
        for (int i = 0; i < 10; ++i)
            rows += Format(R"(<Button name="Row{0}" height="200"><Label>{0}</Label></Button>)", i);
        Show(R"(<ScrollView size="600 400"><Column>)" + rows + "</Column></ScrollView>");
        _view = Get<ScrollView>("ScrollView");
        Button::AnyClicked.Subscribe(this, [this] { ++_clicks; });
    }
    float Offset() const { return _view->Content()->AnchoredPosition().y; }

    Ref<ScrollView> _view;
    int _clicks = 0;
};

// Handles drags itself, which keeps them from the scroll view around it, and records what lay
// under the pointer at the end.
struct DragProbe : Component, IPointerHandler, IDragHandler {
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    void OnEndDrag(const PointerEvent& event) override { droppedOn = event.hovered; }

    int clicks = 0;
    Ref<GameObject> droppedOn;
};

} // namespace

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClicking) {
    Drag({540, 800}, {540, 1100});
    // The second gives the view time to move on if it were going to; it has to stay where the drag
    // left it.
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 300, 0.01);
    EXPECT_EQ(_clicks, 0);
    EXPECT_FALSE(Get<Button>("Row1")->IsPressed());
}

TEST_F(ScrollViewTest, AFlingCoastsUntilItIsCaught) {
    // With 0 as its last argument the drag lets the content fly on, past the 300 that the pointer
    // moved.
    Drag({540, 800}, {540, 1100}, 0);
    RunFrames(10);
    // Pressing without moving is enough to stop it.
    Send(InputEvent::Down({540, 960}));
    float caught = Offset();
    EXPECT_GT(caught, 400);
    RunFrames(10);
    EXPECT_EQ(Offset(), caught);
}

TEST_F(ScrollViewTest, ItStaysWithinItsContent) {
    Send(InputEvent::Wheel({540, 960}, {0, -100}));
    EXPECT_EQ(Offset(), 1600);
    EXPECT_EQ(_view->VerticalNormalizedPosition(), 0);
    // One row less shortens the range to 1400, and the offset is pulled back into it. The
    // normalized position is 1 at the top and 0 at the bottom, so 0.75 stands for 0.25 * 1400 =
    // 350.
    _canvas->Find("Row0")->SetActive(false);
    RunFrames();
    EXPECT_EQ(Offset(), 1400);
    _view->SetVerticalNormalizedPosition(0.75f);
    EXPECT_EQ(Offset(), 350);
}

TEST_F(ScrollViewTest, ClippedRowsAreOutOfReachUntilRevealed) {
    // Row3 spans 600 to 800 from the top, below the visible 400, so the tap on its place must hit
    // nothing.
    Tap(At("Row3"));
    EXPECT_EQ(_clicks, 0);
    EXPECT_EQ(VisibleLabels().back().text, "1");
    // Moves only as far as needed: the row's lower edge at 800 meets that of the view, 800 - 400 =
    // 400.
    ScrollIntoView(*_canvas->Find("Row3"));
    Tap(At("Row3"));
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(Offset(), 400);
}

TEST_F(ScrollViewTest, ADraggableChildKeepsItsDrag) {
    Ref<DragProbe> probe = _canvas->Find("Row1")->AddComponent<DragProbe>();
    Drag(At("Row1"), At("Row0"));
    EXPECT_EQ(probe->droppedOn.Get(), _canvas->Find("Row0").Get());
    EXPECT_EQ(probe->clicks, 0);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, ASidewaysViewTakesTheWheelAndLeavesOtherDragsToItsParent) {
    Show(R"(<ScrollView name="Outer"><Column><ScrollView name="Inner" horizontal="true" vertical="false">
        <Panel size="3000 500"/></ScrollView><Panel height="3000"/></Column></ScrollView>)");
    // The inner view can only move sideways, so it turns the vertical wheel into a horizontal
    // step, while the upward drag goes to the outer view.
    Send(InputEvent::Wheel(At("Inner"), {0, -1}));
    Drag(At("Inner"), At("Inner") + Vec2{0, 100});
    EXPECT_EQ(Get<ScrollView>("Inner")->Content()->AnchoredPosition(), (Vec2{-160, 0}));
    EXPECT_EQ(Get<ScrollView>("Outer")->Content()->AnchoredPosition(), (Vec2{0, 100}));
}

} // namespace zt
