/*
 * Plays animations over simulated frames and checks where objects stand at chosen moments:
 * sequenced steps, showing and hiding, idle motion, looping clips and spoken lines. Objects come
 * from XML text, and RunFrames, RunSeconds and RunUntil move time on, so the outcome does not hang
 * on the machine's speed. Sixty frames make a second, and the frame counts below rest on that. The
 * test of slow motion also draws each frame and compares the window's kept picture with a full
 * redraw.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/SoftwareTarget.h"
#include "engine/tween/AnimationSequencer.h"
#include "engine/tween/Dialogue.h"
#include "engine/tween/ShowHideAnimation.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using AnimationComponentsTest = EngineTest;

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    // Comes first, as the loops read both bitmaps by the size of a.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            // The mask leaves out the top byte, alpha, so only the colours count.
            if ((a.Row(y)[x] & 0xffffff) != (b.Row(y)[x] & 0xffffff)) return false;
        }
    }
    return true;
}

TEST_F(AnimationComponentsTest, AnInterruptedSequencerStartsOverFromTheOriginalValues) {
    auto root = InstantiateText(R"j(<Object><add.AnimationSequencer><set field="steps">[
        {"target": "Card", "by": {"x": 10}, "to": {"active": true}, "duration": 0.5},
        {"delay": 0.25, "from": {"alpha": 0}, "to": {"alpha": 0.5}, "target": "Card", "call": "Card.SetActive(false)"}
    ]</set></add.AnimationSequencer><Object name="Card" active="false"/></Object>)j");
    auto sequencer = root->GetComponent<AnimationSequencer>();
    auto card = root->Find("Card");
    sequencer->Play();
    RunFrames(10);
    // Playing again in the middle of the first step must put the card back before it starts over.
    sequencer->Play();
    // The first step takes 30 frames and the delay 15. The call waits for the fade that follows to
    // end, which falls between frame 58 and frame 61 of the second play.
    RunFrames(58);
    EXPECT_TRUE(card->IsActiveSelf());
    RunFrames(3);
    EXPECT_FALSE(card->IsActiveSelf());
    // Had the second play begun from where the first left the card, the step by 10 would end
    // beyond 10.
    EXPECT_EQ(card->AnchoredPosition().x, 10);
    EXPECT_EQ(AnimatedProperty::Parse("alpha").Bind(*card).get().AsFloat(), 0.5f);
}

TEST_F(AnimationComponentsTest, ShowAndHideTurnRoundWithoutLosingTheRestingPlace) {
    auto panel = InstantiateText(R"(<ShowHideAnimation animation="SlideLeft" x="40" active="false"/>)");
    auto animation = panel->GetComponent<ShowHideAnimation>();
    animation->Show();
    RunFrames(3);
    // The panel comes in from the left of its resting place at 40.
    EXPECT_LT(panel->AnchoredPosition().x, 0);
    animation->Hide();
    RunFrames(3);
    // Turned round twice while under way. The panel must still end at 40, so the resting place
    // cannot be taken from where it happens to be when Show is called.
    animation->Show();
    RunSeconds(1);
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(panel->AnchoredPosition().x, 40);
    // Takes effect without a frame being run.
    animation->SetShownAtOnce(false);
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(AnimationComponentsTest, IdleMotionWrapsAndDoesNotWander) {
    auto cloud = InstantiateText(R"(<IdleMotion pos="0 2" bob="0.5" pulse="0.2" phase="0" drift="1 0" wrap="-3 3"/>)");
    RunFrames(600);
    // Ten seconds at 1 a second make 10. The range from -3 to 3 is 6 wide, so 10 - 6 = 4 is still
    // past the end and wraps once more to -2.
    EXPECT_NEAR(cloud->AnchoredPosition().x, -2, 0.01);
    // Bob and pulse swing about the starting values and must not add up over time.
    EXPECT_NEAR(cloud->AnchoredPosition().y, 2, 0.01);
    EXPECT_NEAR(cloud->Scale().x, 1, 0.01);
}

// A turned picture is drawn anew at any change, so slow motion reaches it a whole pixel, and a colour a whole step, at
// a time: it keeps its swing, rests exactly where a clip holds still, and what the window keeps of the last frame
// stays equal to the frame drawn whole.
TEST_F(AnimationComponentsTest, SlowMotionReachesThePictureAPixelOrAColourStepAtATime) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto turn = [](GameObject& object) { return object.Rotation(); };
    auto green = [](GameObject& object) { return object.GetComponent<ShapeRenderer>()->color.g; };
    // The tracks go into a looping clip of 4 seconds. The last argument closes the element that
    // the caller left open, which for a group is an Object.
    auto clip = [](const std::string& tracks, const std::string& end = "</ShapeRenderer>") {
        return R"(<add.Animator><set field="graph">{"states": {"Loop": {"loop": true, "length": 4, )" + tracks +
               "}}}</set></add.Animator>" + end;
    };
    // About 90 pixels from the pivot to the corners in a 540-pixel window, where a pixel is 0.64 degrees. Each case
    // swings over twice its range. A group that draws nothing itself reaches as far as its parts.
    const std::string lamp = R"(<ShapeRenderer size="1 1" rotation="30" color="#ff8000">)";
    const std::string group = R"(<Object rotation="30"><ShapeRenderer size="1 1" color="#ff8000"/>)";
    // The range is how far the value travels from lowest to highest, and the step is the change
    // that shows as one pixel or one colour level.
    struct Case {
        const char* name;
        std::string xml;
        std::function<float(GameObject&)> value;
        float range, step;
    };
    // A sway of 1 goes to either side and so spans 2, while the clips go from 0 to 1 and back.
    // Green climbs from 0x80 to 0x8a, which is 10 levels.
    const Case cases[] = {
        {"idle sway", lamp + R"(<add.IdleMotion sway="1" period="4" phase="0"/></ShapeRenderer>)", turn, 2, 0.64f},
        {"clip turn", lamp + clip(R"(".rotation": [0, 1, 0])"), turn, 1, 0.64f},
        {"clip turn of a group", group + clip(R"(".rotation": [0, 1, 0])", "</Object>"), turn, 1, 0.64f},
        {"clip colour", lamp + clip(R"(".color": ["#ff8000", "#ff8a00", "#ff8000"])"), green, 10.f / 255, 1.f / 255},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto object = InstantiateText(test.xml);
        // The cast is to a reference and throws if the renderer draws to any other kind of target.
        auto& target = dynamic_cast<SoftwareTarget&>(Renderer::Get().Draw(false));
        target.Present();
        float lowest = test.value(*object), highest = lowest;
        int changes = 0;
        // 240 frames are 4 seconds, one whole swing or loop, so both ends of the range are met.
        for (int frame = 0; frame < 240; ++frame) {
            float before = test.value(*object);
            RunFrames(1);
            changes += test.value(*object) != before;
            lowest = std::min(lowest, test.value(*object));
            highest = std::max(highest, test.value(*object));
            Renderer::Get().Draw(false).Present();
            // Compares what partial redrawing has left in the window with the same scene drawn
            // from nothing.
            if (frame % 20 == 0) ASSERT_TRUE(SamePixels(target.ReadPixels(), target.RedrawWhole())) << frame;
        }
        EXPECT_NEAR(highest - lowest, test.range, test.step);
        // For the sway 2 / 0.64 is about 3.1, so 4 to 9 changes pass. Fewer would mean that the
        // motion sticks, and many more that it moves in steps too small to see, each costing a
        // redraw.
        EXPECT_GE(changes, test.range / test.step);
        EXPECT_LE(changes, 2 * test.range / test.step + 3);
        object->Destroy();
    }

    // Less than half a pixel in all, then still: at rest, and then exactly where the clip holds still.
    auto drip = InstantiateText(lamp + clip(R"(".x": {"0": 0, "1": 0.003, "4": 0.003})"));
    RunSeconds(0.5);
    // The track is already under way, but has not gone far enough to move the object.
    EXPECT_EQ(drip->AnchoredPosition().x, 0);
    RunSeconds(1.5);
    // From the first second on the track is flat, and its exact value must arrive although the
    // last change is smaller than a step.
    EXPECT_EQ(drip->AnchoredPosition().x, 0.003f);
}

TEST_F(AnimationComponentsTest, AConversationSaysItsLinesInTurnUntilABarkCutsIn) {
    Assets::LoadText(R"({"$type": "Conversation", "$id": "Hello", "lines": ["One", "Two", "Three"]})");
    auto speaker = GameObject::Create("Speaker");
    auto bubble = Dialogue::StartConversation("Hello", speaker);
    RunSeconds(1);
    EXPECT_EQ(bubble->Text(), "One");
    // The time a line stays up is not fixed here, only that the next one follows.
    EXPECT_TRUE(RunUntil([&] { return bubble->Text() == "Two"; }));
    Dialogue::BarkString("Oh!", speaker);
    RunFrames();
    EXPECT_EQ(bubble->Text(), "Oh!");
    RunSeconds(4);
    // The bark has run out and the conversation does not take up again with "Three".
    EXPECT_EQ(bubble->Text(), "");
    // An unknown conversation or a missing speaker gives an empty result and throws nothing.
    EXPECT_FALSE(Dialogue::BarkConversation("Unknown", speaker));
    EXPECT_FALSE(Dialogue::BarkString("Nobody", nullptr));
}

} // namespace
} // namespace zt
