/*
 * Drives animator graphs and a timeline clip frame by frame and checks the states, poses and
 * events that come out. Make builds an object with an Animator and a child named Body, and keeps
 * references to both; a test then sets parameters, runs frames and reads the result. The frames
 * last 1/60 second, so counts of frames can be turned into positions within a clip.
 */
#include <gmock/gmock.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TimelinePlayer.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

// Counts in a parameter of the animator itself, so that the conditions of a graph can read how
// often a state was entered.
class CountEntries : public AnimatorBehaviour {
    void OnStateEnter(Animator& animator) override { animator.SetInteger("Count", animator.GetInteger("Count") + 1); }
};

struct Tally : Component {
    void Tick() { ++ticks; }
    int ticks = 0;
};

class AnimatorTest : public EngineTest {
protected:
    // The options are filled in the constructor because GoogleTest runs it before SetUp. The name
    // given to Operation is the one that the event text "Body.Tick()" uses.
    AnimatorTest() {
        _options.registerTypes = [](TypeRegistry& types) {
            types.Add<CountEntries>();
            types.Add<Tally>();
            types.Operation("Tick", &Tally::Tick);
        };
    }

    void Make(const std::string& graph) {
        auto root = InstantiateText("<Object><add.Animator><set field='graph'>" + graph +
                                    "</set></add.Animator><Object name='Body' pos='1 2' scale='2'/></Object>");
        _animator = root->GetComponent<Animator>();
        _body = root->Find("Body");
    }

    Ref<Animator> _animator;
    Ref<GameObject> _body;
};

TEST_F(AnimatorTest, ClipsBuildOnTheRestingPoseAndReturnToIt) {
    // Values build on the pose that Body has at rest: y is 2 plus the curve, and the scale is 2
    // times 1.5, which gives 3.
    Make(R"({"states": {"Off": {}, "Bob": {"loop": true, "Body.y": [0, 4, 0], "Body.scale": 1.5}},
             "transitions": ["Off -> Bob if Awake, Tier >= 2", "Bob -> Off if !Awake"]})");
    _animator->SetBool("Awake", true);
    // Both parts of the condition must hold. Tier has not been set and counts as 0, so Awake alone
    // leaves the layer in Off.
    RunFrames(2);
    EXPECT_EQ(_animator->CurrentState(), "Off");
    _animator->SetInteger("Tier", 2);
    // 90 frames are 1.5 seconds, which is the middle of the second pass through a clip of one
    // second: the curve is at its peak of 4, and y is 2 + 4 = 6.
    RunFrames(90);
    EXPECT_NEAR(_body->AnchoredPosition().y, 6, 1e-3);
    EXPECT_EQ(_body->Scale(), (Vec2{3, 3}));
    _animator->SetBool("Awake", false);
    RunFrames();
    // The comparison is exact, as the resting pose has to come back itself and not a value that
    // drifted near it.
    EXPECT_EQ(_body->AnchoredPosition(), (Vec2{1, 2}));
    EXPECT_EQ(_body->Scale(), (Vec2{2, 2}));
}

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceWithItsEvents) {
    // The keys of the events are times in seconds. The one at 0.5 falls on the very end of the
    // clip and must still be heard before the transition without a condition leaves for Idle.
    Make(R"j({"states": {"Idle": {}, "Wave": {"length": 0.5, "events": {"0": "Hello", "0.5": "Body.SetActive(false)"}}},
              "transitions": ["* -> Wave if Greet", "Wave -> Idle"]})j");
    std::vector<std::string> heard;
    _animator->EventReached.Subscribe(this, [&](const std::string& name) { heard.push_back(name); });
    _animator->SetTrigger("Greet");
    // Two seconds would fit four passes of Wave, so hearing each event once shows that the trigger
    // was used up by the first transition.
    RunSeconds(2);
    EXPECT_THAT(heard, testing::ElementsAre("Hello", "Body.SetActive(false)"));
    EXPECT_FALSE(_body->IsActiveSelf());
    EXPECT_EQ(_animator->CurrentState(), "Idle");
}

// A layer at rest skips its transitions until what they read changes, and a zero set over a default is a change.
TEST_F(AnimatorTest, ATransitionSeesAZeroSetOverItsDefault) {
    Make(R"({"parameters": {"Go": true}, "states": {"Wait": {}, "Gone": {}}, "transitions": ["Wait -> Gone if !Go"]})");
    // These frames bring the layer to rest first; a change made before that would not show whether
    // it wakes up again.
    RunFrames(3);
    EXPECT_EQ(_animator->CurrentState(), "Wait");
    _animator->SetBool("Go", false);
    RunFrames();
    EXPECT_EQ(_animator->CurrentState(), "Gone");
}

// The calls that an event found are kept, so they must be found again wherever the tree changes, a rename included.
TEST_F(AnimatorTest, AnEventCallsWhatItsNameFindsAtTheTime) {
    // The event lies at 0.25 in a loop of 0.5 seconds, so one second passes it twice, at 0.25 and
    // 0.75.
    Make(R"j({"states": {"Beat": {"loop": true, "length": 0.5, "events": {"0.25": "Body.Tick()"}}}})j");
    Ref<Tally> first = _body->AddComponent<Tally>();
    Ref<Tally> second = GameObject::Create("Spare", &_animator->GetObject())->AddComponent<Tally>();
    RunSeconds(1);
    EXPECT_EQ(first->ticks, 2);
    // The two objects swap roles by name alone: the same event text must now reach the second
    // Tally, while the first stays at 2.
    _body->SetName("Old");
    second->GetObject().SetName("Body");
    RunSeconds(1);
    EXPECT_EQ(first->ticks, 2);
    EXPECT_EQ(second->ticks, 2);
    // With the second object gone and the first one named Body again, the calls return to the
    // first, which goes from 2 to 4.
    second->GetObject().Destroy();
    _body->SetName("Body");
    RunSeconds(1);
    EXPECT_EQ(first->ticks, 4);
}

TEST_F(AnimatorTest, BehavioursSteerTheGraphWhileAnotherLayerRunsAtItsOwnSpeed) {
    // Transitions are tried in order at the end of Idle. The entries at 0, 0.1 and 0.2 seconds
    // bring Count to 3, so at 0.3 the first one holds and leads to Drink; until then the second
    // one enters Idle anew.
    Make(R"({"states": {"Idle": {"length": 0.1, "behaviours": ["CountEntries"]}, "Drink": {}},
             "transitions": ["Idle -> Drink at end if Count > 2", "Idle -> Idle"],
             "layers": [{"states": {"Spin": {"loop": true, "speedParameter": "Rate", "Body.rotation:Linear": [0, 360]}}}]})");
    _animator->SetFloat("Rate", 0.25f);
    RunFrames(60);
    EXPECT_EQ(_animator->CurrentState(), "Drink");
    EXPECT_EQ(_animator->GetInteger("Count"), 3);
    // The second layer runs at a rate of 0.25, so one second covers a quarter of its loop: 360 / 4
    // = 90 degrees.
    EXPECT_NEAR(_body->Rotation(), 90, 0.01);
    _animator->Play("Base Layer.Idle");
    RunFrames();
    EXPECT_EQ(_animator->GetInteger("Count"), 4);
}

TEST_F(AnimatorTest, BrokenGraphsNameTheirFault) {
    // Each graph is paired with only a part of its message, so the text around that part may
    // change without breaking the test.
    const std::pair<std::string, std::string> CASES[] = {
        {R"({"states": {"A": {"Body.spin": 1}}})", "state A: 'Body.spin': unknown property"},
        {R"({"states": {"A": {"lenght": 1}}})", "'lenght': unknown field"},
        {R"({"states": {"A": {"Body.x": {"3": 1}}}})", "beyond the clip's length"},
        {R"({"states": {"A": {}}, "transitions": ["A -> B"]})", "unknown state 'B'"},
        {R"({"states": {"A": {}}, "transitions": ["A -> A if X and Y"]})", "is not a condition"}};
    for (const auto& [graph, fault] : CASES) EXPECT_THAT(ErrorOf([&] { Make(graph); }), testing::HasSubstr(fault));
}

TEST_F(AnimatorTest, TimelineReportsItsEndOnce) {
    // A path that starts with a dot means the object that holds the player.
    auto object = InstantiateText(R"(<TimelinePlayer playOnStart="true" clip='{"length": 0.5, ".x": [0, 3]}'/>)");
    int stops = 0;
    object->GetComponent<TimelinePlayer>()->Stopped.Subscribe(this, [&] { ++stops; });
    RunSeconds(1);
    // The clip has ended by itself after half a second, so this Stop finds nothing to end and must
    // not notify again. The object keeps the last value, 3.
    object->GetComponent<TimelinePlayer>()->Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(object->AnchoredPosition().x, 3);
}

} // namespace
} // namespace zt
