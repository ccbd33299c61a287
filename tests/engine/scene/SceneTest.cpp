/*
 * Builds small object trees from XML text and runs frames over them to pin down when components
 * are called, how templates and event calls are wired, how sizes stretch and what a broken
 * template reports. Probe is the instrument: its callbacks append "name.call " to one log shared
 * by all probes, and the tests compare that log with the expected order. The SceneTest constructor
 * registers Probe and its operation in the options that the engine is started with, so the XML can
 * name them.
 */
#include "engine/assets/TypeRegistry.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

std::string& Calls() { return PerRun<std::string>(); }

// The fields named in Describe are those that XML attributes can set; Poked and Measured take
// calls written as text.
struct Probe : Component {
    void Describe(Fields& fields) override { FIELDS(friendOf, number, Poked, Measured, failsIn); }
    void Note(const std::string& call) {
        Calls() += GetObject().Name() + "." + call + " ";
        // The call is logged before the throw, so a failing callback still shows in the log.
        if (call == failsIn) throw Error("probe");
    }
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void SetNumber(int value) { number = value; }

    Ref<Probe> friendOf;
    int number = 0;
    Event<> Poked;
    Event<float> Measured;
    std::string failsIn;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        _options.extraAssetFolders = {"tests/fixtures/engine"};
        _options.registerTypes = [](TypeRegistry& types) {
            types.Add<Probe>();
            types.Operation("SetNumber", &Probe::SetNumber);
        };
    }
    // Empties the log as it reads it, so the next comparison sees only later calls.
    static std::string TakeCalls() { return std::exchange(Calls(), ""); }
    static Ref<Probe> ProbeAt(GameObject* top, std::string_view path) { return top->Find(path)->GetComponent<Probe>(); }
};

TEST_F(SceneTest, CallsComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    auto top = InstantiateText(R"(<Probe name="A"><Probe name="B"/><Probe name="C" active="false"/></Probe>)");
    // Everything wakes before anything is enabled, parents before children. C is inactive and gets
    // neither call until it is switched on.
    EXPECT_EQ(TakeCalls(), "A.wake B.wake A.enable B.enable ");
    RunFrames();
    EXPECT_EQ(TakeCalls(), "A.start B.start A.update B.update ");

    Ref<Probe> b = ProbeAt(top, "B");
    b->GetObject().Destroy();
    top->Find("C")->SetActive(true);
    // A destroyed object leaves its parent's count at once, but references to it hold until the
    // frame ends. B gets no update in that last frame, while C still starts before the updates.
    EXPECT_TRUE(b);
    EXPECT_EQ(top->ChildCount(), 1);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "C.wake C.enable C.start A.update C.update B.disable B.destroy ");
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, OneComponentsErrorStopsNoOther) {
    InstantiateText(R"(<Probe name="A" failsIn="start"><Probe name="B"/></Probe>)");
    RunFrames();
    EXPECT_TRUE(Calls().ends_with("A.start B.start A.update B.update "));
    // The error is gathered rather than lost. A keeps its update although its start failed.
    EXPECT_EQ(TakeUncaughtErrors().size(), 1u);
}

TEST_F(SceneTest, ALoadIsDoneAfterItsObjectsStartedAndAnUnloadAfterTheyAreGone) {
    SceneOperation load = Scenes::Load("Probes");
    // Loading only begins here: no object has woken until frames run.
    EXPECT_EQ(Calls(), "");
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    EXPECT_TRUE(Contains(Calls(), "Lone.start"));

    SceneOperation unload = Scenes::Unload("Probes");
    EXPECT_FALSE(unload.IsDone());
    ASSERT_TRUE(RunUntil([&] { return unload.IsDone(); }));
    EXPECT_TRUE(Calls().ends_with("Lone.destroy "));
}

TEST_F(SceneTest, NestedTemplatesTakeParametersOverridesAndChildrenAndKeepTheirOwnReferences) {
    auto top = InstantiateText(R"xml(
        <Object>
          <use template="Pair" name="One" count="3"/>
          <use template="Pair" name="Two" Right.number="9" Left.Poked="One/Right.SetNumber(42)"><Object name="Guest"/></use>
        </Object>)xml");
    // One hands its count of 3 to its Left. Two gives no count, so its Left has 1, and its Left's
    // friend is its own Right with the overridden 9, not the Right of One.
    EXPECT_EQ(ProbeAt(top, "One/Left")->number, 3);
    EXPECT_EQ(ProbeAt(top, "Two/Left")->number, 1);
    EXPECT_EQ(ProbeAt(top, "Two/Left")->friendOf->number, 9);
    // A child written inside the use lands at a place within the template, here under Right.
    EXPECT_EQ(top->Find("Guest")->Parent(), top->Find("Two/Right"));
    ProbeAt(top, "Two/Left")->Poked.Raise();
    EXPECT_EQ(ProbeAt(top, "One/Right")->number, 42);
}

TEST_F(SceneTest, ACallWithoutBracketsTakesTheEventsNumber) {
    auto top =
        InstantiateText(R"xml(<Object><Probe name="A" Measured="B.SetNumber; C.SetNumber(5); Poked.SetActive(false)"/>
        <Probe name="B"/><Probe name="C"/><Object name="Poked"/></Object>)xml");
    // B takes the event's 7, while C keeps the 5 in its brackets. Poked is both an event of Probe
    // and an object's name, and here the object is meant.
    ProbeAt(top, "A")->Measured.Raise(7);
    EXPECT_EQ(ProbeAt(top, "B")->number, 7);
    EXPECT_EQ(ProbeAt(top, "C")->number, 5);
    EXPECT_FALSE(top->Find("Poked")->IsActiveSelf());
    // SetNumber takes an int, and 2.5 is not rounded to fit but refused.
    EXPECT_ANY_THROW(ProbeAt(top, "A")->Measured.Raise(2.5f));
}

TEST_F(SceneTest, AnAxisWithoutASizeStretches) {
    auto top = InstantiateText(
        R"(<Object size="400 200"><Object name="Bar" anchor="top" height="50" inset="10 20 0 40"/></Object>)");
    // The inset runs top, right, bottom, left. The parent spans -200 to 200, so the bar starts at
    // -200 + 40 = -160 and is 400 - 40 - 20 = 340 wide; its lower edge is 100 - 10 - 50 = 40. Only
    // the width follows the parent's new size below.
    EXPECT_EQ(top->Find("Bar")->WorldRect(), (Rect{-160, 40, 340, 50}));
    top->SetSize({600, 200});
    top->SetPosition({300, 0});
    EXPECT_EQ(top->Find("Bar")->WorldRect(), (Rect{40, 40, 540, 50}));
}

TEST_F(SceneTest, ABrokenTemplateNamesItsPlaceAndFieldAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Object>\n<Probe numbr='1'/></Object>", "text:2: numbr: unknown field"},
        {"<Probe number='many'/>", "text:1: number: expected a whole number"},
        {"<Probe friendOf='Nobody'/>", "text:1: friendOf: there is no Probe at \"Nobody\""},
        {"<Probe Poked='Jump'/>", "text:1: Poked: nothing at"},
        {"<Object><Probe Poked='B.SetNumber'/><Probe name='B'/></Object>", "text:1: Poked: "},
        {"<Toggle onValueChanged='SetActive'/>", "text:1: onValueChanged: "},
        {"<Image sprite='icons/no-such'/>", "text:1: sprite: "},
        {"<Probe number='$nothing'/>", "text:1: unknown parameter"},
        {"<Widget/>", "text:1: <Widget> is no component"},
        {"<Object><Probe></Object>", "text:1: "},
    };
    for (auto [xml, message] : cases) {
        std::string error = ErrorOf([&] { InstantiateText(xml); });
        EXPECT_TRUE(error.starts_with(message)) << error;
    }
    // Objects made before the error came up must be gone again as well.
    EXPECT_EQ(Scenes::Persistent().ChildCount(), 0);
}

} // namespace

} // namespace zt
