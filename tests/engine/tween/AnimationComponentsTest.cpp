#include "engine/tween/AnimationSequencer.h"
#include "engine/tween/Dialogue.h"
#include "engine/tween/ShowHideAnimation.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using AnimationComponentsTest = EngineTest;

TEST_F(AnimationComponentsTest, AnInterruptedSequencerStartsOverFromTheOriginalValues) {
    auto root = InstantiateText(R"j(<Object><add.AnimationSequencer><set field="steps">[
        {"target": "Card", "by": {"x": 10}, "to": {"active": true}, "duration": 0.5},
        {"delay": 0.25, "from": {"alpha": 0}, "to": {"alpha": 0.5}, "target": "Card", "call": "Card.SetActive(false)"}
    ]</set></add.AnimationSequencer><Object name="Card" active="false"/></Object>)j");
    auto sequencer = root->GetComponent<AnimationSequencer>();
    auto card = root->Find("Card");
    sequencer->Play();
    RunFrames(10);
    sequencer->Play();
    RunFrames(58);
    EXPECT_TRUE(card->IsActiveSelf());
    RunFrames(3);
    EXPECT_FALSE(card->IsActiveSelf());
    EXPECT_EQ(card->AnchoredPosition().x, 10);
    EXPECT_EQ(AnimatedProperty::Parse("alpha").Bind(*card).get().AsFloat(), 0.5f);
}

TEST_F(AnimationComponentsTest, ShowAndHideTurnRoundWithoutLosingTheRestingPlace) {
    auto panel = InstantiateText(R"(<ShowHideAnimation animation="SlideLeft" x="40" active="false"/>)");
    auto animation = panel->GetComponent<ShowHideAnimation>();
    animation->Show();
    RunFrames(3);
    EXPECT_LT(panel->AnchoredPosition().x, 0);
    animation->Hide();
    RunFrames(3);
    animation->Show();
    RunSeconds(1);
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(panel->AnchoredPosition().x, 40);
    animation->SetShownAtOnce(false);
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(AnimationComponentsTest, IdleMotionWrapsAndDoesNotWander) {
    auto cloud = InstantiateText(R"(<IdleMotion pos="0 2" bob="0.5" pulse="0.2" phase="0" drift="1 0" wrap="-3 3"/>)");
    RunFrames(600);
    EXPECT_NEAR(cloud->AnchoredPosition().x, -2, 0.01);
    EXPECT_NEAR(cloud->AnchoredPosition().y, 2, 0.01);
    EXPECT_NEAR(cloud->Scale().x, 1, 0.01);
}

TEST_F(AnimationComponentsTest, AConversationSaysItsLinesInTurnUntilABarkCutsIn) {
    Assets::LoadText(R"({"$type": "Conversation", "$id": "Hello", "lines": ["One", "Two", "Three"]})");
    auto speaker = GameObject::Create("Speaker");
    auto bubble = Dialogue::StartConversation("Hello", speaker);
    RunSeconds(1);
    EXPECT_EQ(bubble->Text(), "One");
    EXPECT_TRUE(RunUntil([&] { return bubble->Text() == "Two"; }));
    Dialogue::BarkString("Oh!", speaker);
    RunFrames();
    EXPECT_EQ(bubble->Text(), "Oh!");
    RunSeconds(4);
    EXPECT_EQ(bubble->Text(), "");
    EXPECT_FALSE(Dialogue::BarkConversation("Unknown", speaker));
    EXPECT_FALSE(Dialogue::BarkString("Nobody", nullptr));
}

} // namespace
} // namespace zt
