/*
 * Shows small pieces of interface markup, sends taps, drags and keys to them and checks what the
 * controls report and display. Positions are pixels of a 1080 by 1920 screen with the origin at
 * the bottom left, so 540, 960 is its middle. Most tests collect notifications in a local
 * variable, where both their order and their absence count.
 */
#include "support/InterfaceTest.h"

namespace zt {

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhenReleasedOverIt) {
    // The Panel covers the middle of the button, where the tap lands, so the press has to reach
    // the button through its child.
    Show(R"xml(<Button size="200" onClick="Mark.SetActive(true)"><Panel size="50"/></Button>
               <Object name="Mark" active="false"/>)xml");
    Ref<Button> button = Get<Button>("Button");
    std::string heard;
    button->Pressed.Subscribe(this, [&] { heard += "press "; });
    button->Released.Subscribe(this, [&] { heard += "release "; });
    button->Clicked.Subscribe(this, [&] { heard += "click "; });
    Button::AnyClicked.Subscribe(this, [&] { heard += "any "; });

    Tap(At("Button"));
    EXPECT_EQ(std::exchange(heard, ""), "press release any click ");
    EXPECT_TRUE(_canvas->Find("Mark")->IsActiveSelf());
    // The pointer is released away from the button, which ends the press without a click.
    Drag(At("Button"), {10, 10});
    EXPECT_EQ(std::exchange(heard, ""), "press release ");
    button->SetInteractable(false);
    Tap(At("Button"));
    EXPECT_EQ(heard, "");
}

TEST_F(ControlsTest, AButtonMayBeDestroyedWhileItIsPressed) {
    Show(R"(<Button size="200" onPress="Destroy"/>)");
    // The button is gone from the first touch on, while the drag still sends its moves and its
    // release.
    Drag({540, 960}, {540, 900});
    EXPECT_EQ(_canvas->ChildCount(), 0);
}

TEST_F(ControlsTest, TogglesOfAGroupNotifyOnlyOfRealChanges) {
    Show(R"(<Row><add.ToggleGroup/>
        <Toggle name="A" size="200" isOn="true"><Panel name="On"/></Toggle>
        <Toggle name="B" size="200"><Panel name="On"/></Toggle></Row>)");
    std::string heard;
    for (std::string name : {"A", "B"}) {
        // The name is captured by value because the loop variable ends with each round, long
        // before a toggle calls back.
        Get<Toggle>(name)->ValueChanged.Subscribe(this, [&, name](bool on) { heard += name + (on ? "+" : "-"); });
    }
    EXPECT_FALSE(_canvas->Find("B/On")->IsActiveSelf());
    // A is on already, and the group does not let a tap turn it off, so nothing is heard. Tapping
    // B then turns A off before B reports itself on.
    Tap(At("A"));
    Tap(At("B"));
    Get<Toggle>("B")->SetIsOn(true);
    EXPECT_EQ(heard, "A-B+");
    EXPECT_FALSE(_canvas->Find("A/On")->IsActiveSelf());
    EXPECT_TRUE(_canvas->Find("B/On")->IsActiveSelf());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    Show(R"(<Slider anchor="left" size="400 90" minValue="1" maxValue="5" wholeNumbers="true">
        <Panel name="Fill"/><Panel name="Handle" size="60"/></Slider>)");
    Ref<Slider> slider = Get<Slider>("Slider");
    // 290 of 400 pixels is a share of 0.725, hence 1 + 0.725 * 4 = 3.9, rounded to 4. Fill and
    // handle follow the rounded value: 0.75 * 400 = 300.
    Tap({290, 960});
    EXPECT_EQ(slider->Value(), 4);
    EXPECT_EQ(RectOf("Fill").width, 300);
    EXPECT_EQ(At("Handle"), (Vec2{300, 960}));
    Drag(At("Handle"), {900, 100});
    EXPECT_EQ(slider->Value(), 5);

    // A value that is not a number ends up as the minimum, and the tap on the disabled slider
    // leaves it there.
    slider->SetValue(NAN);
    slider->SetInteractable(false);
    Tap({290, 960});
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(ControlsTest, ASliderReportsItsShareWhenTheValueOrTheRangeMovesIt) {
    Show(R"(<Slider size="400 90" maxValue="10" value="5"/>)");
    Ref<Slider> slider = Get<Slider>("Slider");
    std::vector<float> shares;
    slider->ShareChanged.Subscribe(this, [&](float share) { shares.push_back(share); });
    // The share starts at 5 / 10. Setting 5 again changes nothing, a maximum of 20 gives 0.25, the
    // same range again is silent, and 10 gives 0.5. A maximum of 4 pulls the value down to 4, a
    // share of 1.
    slider->SetValue(5);
    slider->SetMaxValue(20);
    slider->SetRange(0, 20);
    slider->SetValue(10);
    slider->SetMaxValue(4);
    slider->SetValueWithoutNotify(0);
    EXPECT_EQ(shares, (std::vector<float>{0.25f, 0.5f, 1}));
}

TEST_F(ControlsTest, ATextInputTakesWholeCharactersWhileFocused) {
    Show(
        R"(<TextInput size="600 100" characterLimit="6"><Label name="Text"/><Label name="Placeholder">Name</Label></TextInput>)");
    Ref<TextInput> input = Get<TextInput>("TextInput");
    Send(InputEvent::Text("early"));
    Tap(At("TextInput"));
    // The limit counts characters, not bytes: "<b>éàü" is six characters, though the accented
    // letters take more than one byte each in UTF-8. Backspace likewise removes a whole letter.
    Send(InputEvent::Text("<b>éàüxyz"));
    EXPECT_EQ(input->Text(), "<b>éàü");
    Send(InputEvent::KeyDown("backspace"));
    // The tap outside takes the focus away, so "late" is ignored. Only one label is visible
    // because the placeholder hides once there is text.
    Tap({10, 10});
    Send(InputEvent::Text("late"));
    ASSERT_EQ(VisibleLabels().size(), 1u);
    EXPECT_EQ(VisibleLabels()[0].text, "<b>éà");
}

} // namespace zt
