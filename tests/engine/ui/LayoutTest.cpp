/*
 * Lays out rows, columns and grids from markup and compares the resulting rectangles, given as x,
 * y, width and height with y pointing up, on a canvas of 1080 by 1920. Changes made after Show
 * reach the rectangles with the next frame, or at once through ForceLayout.
 */
#include "support/InterfaceTest.h"

namespace zt {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, RowsShareWhatIsLeftByFlex) {
    // Padding, two gaps and A leave 1000 - 40 - 60 - 100 = 800, which B and C share 1 to 3 as 200
    // and 600. The inactive panel and the badge take neither room nor a gap, and the badge is
    // placed against the row's corner without its padding.
    Show(R"(<Row anchor="bottom-left" size="1000 200" padding="20" gap="30">
        <Panel name="A" size="100"/><Panel name="B" flex="1"/><Panel name="C" flex="3" height="60"/>
        <Panel size="300" active="false"/><Panel name="Badge" size="10" anchor="top-right" ignoreLayout="true"/></Row>)");
    EXPECT_EQ(RectOf("A"), (Rect{20, 50, 100, 100}));
    EXPECT_EQ(RectOf("B"), (Rect{150, 20, 200, 160}));
    EXPECT_EQ(RectOf("C"), (Rect{380, 70, 600, 60}));
    EXPECT_EQ(RectOf("Badge"), (Rect{990, 190, 10, 10}));
}

TEST_F(LayoutTest, JustifyPlacesTheSpareRoom) {
    // The two panels leave 300 spare pixels, which "spaceEvenly" splits into three parts of 100,
    // before, between and after them.
    for (auto [justify, first, second] : {std::tuple{"start", 0, 100},
                                          {"center", 150, 250},
                                          {"end", 300, 400},
                                          {"spaceBetween", 0, 400},
                                          {"spaceEvenly", 100, 300}}) {
        Show(Format(R"(<Row anchor="left" size="500 100" justify="{0}">
            <Panel name="A" width="100"/><Panel name="B" width="100"/></Row>)",
                    justify));
        EXPECT_EQ(RectOf("A").x, first) << justify;
        EXPECT_EQ(RectOf("B").x, second) << justify;
    }
}

TEST_F(LayoutTest, AFittedColumnFollowsItsContent) {
    Show(R"(<Column anchor="top" width="500" fit="height" padding="10" gap="10">
        <Row><Panel size="100 20"/><Label flex="1">Short</Label></Row><Panel name="Last" height="50"/></Column>)");
    float oneLine = RectOf("Label").height;
    // The height is the line plus 50 for Last, 20 of padding and a gap of 10. The column hangs
    // from the top, so its lower edge is at 1920 - 80 - oneLine.
    EXPECT_EQ(RectOf("Column"), (Rect{290, 1840 - oneLine, 500, oneLine + 80}));
    EXPECT_FALSE(_canvas->IsLayoutDirty());

    // Setting the same text must not cost a new layout.
    Get<Label>("Label")->SetText("Short");
    EXPECT_FALSE(_canvas->IsLayoutDirty());
    Get<Label>("Label")->SetText("A much longer text, which has to wrap over several lines of this narrow row");
    RunFrames();
    EXPECT_GT(RectOf("Label").height, 2.5f * oneLine);
    // The label grows in height and keeps its font size, and what lies below it moves down.
    EXPECT_EQ(Get<Label>("Label")->Typeset().FontSize(), 36);
    EXPECT_EQ(RectOf("Last").Max().y, RectOf("Label").y - 10);

    // Only Last remains, so the gap goes with the row: 80 + 20 = 100.
    _canvas->Find("Row")->Destroy();
    _canvas->Find("Last")->SetHeight(80);
    ForceLayout(*_canvas);
    EXPECT_EQ(RectOf("Column").height, 100);
}

TEST_F(LayoutTest, GridsWrapAndCentreTheLastRow) {
    // Three cells and two gaps fill the width of 340 exactly, so the fourth panel wraps and is
    // centred at (340 - 100) / 2 = 120. The first row lies above it at 50 + 20 = 70.
    Show(R"(<Grid anchor="bottom-left" width="340" fit="height" cellSize="100 50" gap="20" justify="center">
        <Panel/><Panel/><Panel name="Third"/><Panel name="Fourth"/></Grid>)");
    EXPECT_EQ(RectOf("Third"), (Rect{240, 70, 100, 50}));
    EXPECT_EQ(RectOf("Fourth"), (Rect{120, 0, 100, 50}));
}

TEST_F(LayoutTest, ADisabledCanvasCatchesUpWhenItIsEnabled) {
    Show(R"(<Canvas name="Menu" enabled="false"><Column><Panel name="A" height="100"/></Column></Canvas>)");
    // Nothing below a disabled canvas is laid out, so A has no slot until the canvas is enabled
    // and a frame has run.
    EXPECT_FALSE(_canvas->Find("A")->HasLayoutSlot());
    Get<Canvas>("Menu")->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(RectOf("A"), (Rect{0, 1820, 1080, 100}));
}

} // namespace zt
