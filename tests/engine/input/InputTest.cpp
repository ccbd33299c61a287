/*
 * Feeds events into Input and checks what the game sees in each frame. Inject leaves an event
 * waiting for the next frame, so several can pile up, while after Send its effect can be read at
 * once. The tests cover pointer phases, the interface flag, swipes and keys.
 */
#include "support/InterfaceTest.h"

namespace zt {

using InputTest = InterfaceTest;

TEST_F(InputTest, EveryPhaseOfQuickTapsIsSeen) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::Inject(InputEvent::Down({10, 10}));
        Input::Inject(InputEvent::Up({10, 10}));
    }
    // Four events were waiting before the first frame; each frame takes one phase, so none is
    // skipped.
    for (PointerPhase phase : {PointerPhase::Began, PointerPhase::Ended, PointerPhase::Began, PointerPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(Input::Pointers().size(), 1u);
        EXPECT_EQ(Input::Pointers()[0].phase, phase);
    }
    RunFrames();
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(InputTest, FingersRememberWhetherTheyBeganOverTheInterface) {
    Show(R"(<Panel size="200"/>)");
    Input::Inject(InputEvent::Down({540, 960}, 1));
    Send(InputEvent::Down({50, 50}, 2));
    // The fingers change places: 1 began on the centred panel, 2 beside it. The flags keep telling
    // where each began.
    Input::Inject(InputEvent::Move({50, 50}, 1));
    Send(InputEvent::Move({540, 960}, 2));
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_TRUE(Input::Pointers()[0].beganOverInterface);
    EXPECT_FALSE(Input::Pointers()[1].beganOverInterface);
    EXPECT_EQ(Input::Pointers()[1].Delta(), (Vec2{490, 910}));
}

TEST_F(InputTest, OnlyQuickLongStrokesAreSwipes) {
    std::vector<float> swipes;
    Input::Swiped().Subscribe(this, [&](const Pointer& pointer) { swipes.push_back(pointer.position.x); });
    // The first stroke is quick and 500 long. The second is longer but slow, the third quick but
    // only 40 long.
    Drag({800, 500}, {300, 500}, 0);
    Drag({800, 500}, {200, 500}, 90);
    Drag({800, 500}, {760, 500}, 0);
    EXPECT_EQ(swipes, std::vector<float>{300});
}

TEST_F(InputTest, KeyRepeatsAreNoNewPresses) {
    Send(InputEvent::KeyDown("w"));
    EXPECT_TRUE(Input::WasKeyPressed("w"));
    // A second press without a release is a repeat: the key stays held but is not newly pressed.
    Send(InputEvent::KeyDown("w"));
    EXPECT_FALSE(Input::WasKeyPressed("w"));
    EXPECT_TRUE(Input::IsKeyHeld("w"));
    Send(InputEvent::KeyUp("w"));
    EXPECT_FALSE(Input::IsKeyHeld("w"));
}

} // namespace zt
