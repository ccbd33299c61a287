/*
 * Checks the timing of the HUD's animation parts by running the engine for some frames or seconds
 * and looking at the result shortly before and after something should happen. Apart from one
 * prefab, the scenes are written as markup that OnCanvas places on a canvas, returning the
 * component under test. End states are mostly compared exactly, while values still in motion get a
 * tolerance.
 */
#include "engine/input/Input.h"
#include "engine/tween/AnimationSequencer.h"
#include "engine/tween/Animator.h"
#include "engine/ui/UIParticles.h"
#include "game/GameTypes.h"
#include "game/hud/animation/AnimationUtils.h"
#include "game/hud/animation/CanvasGroupExtensions.h"
#include "game/hud/animation/FadingParticle.h"
#include "game/hud/animation/PlayableDirectorHelper.h"
#include "game/hud/animation/SlideRectTransform.h"
#include "game/hud/ui/HoldableButton.h"
#include "support/EngineTest.h"

namespace zt {

namespace {

class HudAnimationTest : public EngineTest {
protected:
    // Lets the markup name game types such as HoldableButton. GoogleTest runs the constructor
    // before SetUp, so the option is in place by then.
    HudAnimationTest() { _options.registerTypes = RegisterGameTypes; }

    template <class T>
    Ref<T> OnCanvas(const std::string& xml) {
        return InstantiateText("<Canvas>" + xml + "</Canvas>")->GetComponentInChildren<T>();
    }
};

TEST_F(HudAnimationTest, AHeldButtonRepeatsOnlyWhileItIsUsable) {
    auto button = OnCanvas<HoldableButton>(R"(<HoldableButton size="200"/>)");
    int repeats = 0, clicks = 0;
    button->Held.Subscribe(this, [&] { ++repeats; });
    button->Clicked.Subscribe(this, [&] { ++clicks; });
    RunFrames();
    Input::Inject(InputEvent::Down({540, 960}));
    RunSeconds(0.95);
    EXPECT_EQ(repeats, 3);

    button->SetInteractable(false);
    RunSeconds(1);
    button->SetInteractable(true);
    RunFrames();
    // The press outlives the second in which the button was disabled: the fourth repeat comes soon
    // after it is usable again, with no new Down event.
    EXPECT_EQ(repeats, 4);

    Input::Inject(InputEvent::Up({540, 960}));
    RunSeconds(1);
    EXPECT_EQ(repeats, 4);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HudAnimationTest, LerpsEndExactlyWhereTheyShould) {
    auto panel = OnCanvas<Panel>(R"(<Panel size="100"/>)");
    RunFrames();
    // With the last argument true the value goes to 0.5 and back within the 0.2 s. It is therefore
    // near its peak after six frames and must finish at exactly 0, not where the last step
    // happened to land.
    panel->StartRoutine(AnimationUtils::LerpMaterial(panel, "_Glow", 0, 0.5f, 0.2f, true));
    panel->StartRoutine(
        AnimationUtils::LerpSetSizeWithCurrentAnchorsCoroutine(&panel->GetObject(), Axis::Vertical, 333, 0.21f));
    RunFrames(6);
    EXPECT_NEAR(panel->GetMaterial().GetFloat("_Glow"), 0.5f, 0.02f);
    RunSeconds(0.2);
    EXPECT_EQ(panel->GetMaterial().GetFloat("_Glow"), 0);
    EXPECT_EQ(panel->GetObject().Size(), (Vec2{100, 333}));
}

TEST_F(HudAnimationTest, AFadeOutCancelsTheFadeInThatIsWaiting) {
    auto group = OnCanvas<CanvasGroup>(R"(<CanvasGroup alpha="0" interactable="false"/>)");
    CanvasGroupExtensions::EnableAndFadeInCanvasGroup(group);
    RunSeconds(0.9);
    EXPECT_TRUE(group->IsInteractable());
    CanvasGroupExtensions::DisableAndFadeOutCanvasGroup(group);
    // Long enough for a fade-in that was still waiting to show itself, had the fade-out not
    // cancelled it.
    RunSeconds(1);
    EXPECT_EQ(group->Alpha(), 0);

    CanvasGroupExtensions::EnableAndFadeInCanvasGroup(group);
    RunSeconds(1.2);
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(HudAnimationTest, ASlideReplacesTheOneUnderWay) {
    auto slide = OnCanvas<SlideRectTransform>(R"(<SlideRectTransform size="10" _offset="200 0"/>)");
    slide->SlideOutAsync(2);
    RunSeconds(0.2);
    Tween in = slide->SlideInAsync(0.2f);
    // Sliding in starts from the full offset at once, not from where the first slide had got to.
    // That slide would have run for 2 s, so resting at 0 later also shows that it was stopped.
    EXPECT_EQ(slide->GetObject().AnchoredPosition().x, 200);
    RunSeconds(0.5);
    EXPECT_EQ(slide->GetObject().AnchoredPosition().x, 0);
    EXPECT_FALSE(in.IsPlaying());
}

TEST_F(HudAnimationTest, AParticleRisesAndGoes) {
    auto particle = Prefab::FromText("hud/FadingParticle").Instantiate<FadingParticle>(nullptr);
    particle->StartAnimation("+5", 1, 1);
    RunFrames(58);
    EXPECT_NEAR(particle->GetObject().Find("Wrapper")->Position().y, 0.295f, 0.006f);
    // Frame 58 lies just before the end of the particle's life and frame 62 just after it, when
    // the reference has become empty.
    RunFrames(4);
    EXPECT_FALSE(particle);
}

TEST_F(HudAnimationTest, AnIntervalReplaysItsStateAfterEachPause) {
    auto animator = OnCanvas<Animator>(R"(<Animator>
        <add.AnimationInterval _stateName="Wave" _animationSeconds="2" _interval="1 1"/>
        <set field="graph">{"states": {"Idle": {}, "Wave": {"length": 0.5}}, "transitions": ["Wave -> Idle"]}</set>
    </Animator>)");
    std::vector<int> seconds;
    animator->StateEntered.Subscribe(this, [&](const std::string& state) {
        if (state == "Wave") seconds.push_back(RoundToInt(Time::Elapsed()));
    });
    RunSeconds(9);
    // Entries come 3 s apart, which is _animationSeconds of 2 plus the interval of 1; the state's
    // own length of 0.5 does not shorten this. Rounding absorbs the fractions of a frame.
    EXPECT_EQ(seconds, (std::vector{2, 5, 8}));
}

TEST_F(HudAnimationTest, ADelayedTimelineTellsTheSceneWhenItStops) {
    auto helper = OnCanvas<PlayableDirectorHelper>(R"xml(<TimelinePlayer>
        <add.PlayableDirectorHelper DirectorStopped="Fuse.SetActive(true)"/>
        <set field="clip">{"length": 0.5, ".rotation": [0, 90]}</set>
        <TimedSelfDestruct name="Fuse" active="false" MilisecondsToDestroy="500"/>
    </TimelinePlayer>)xml");
    // The clip starts at 1 s and stops at 1.5 s, which activates Fuse. Fuse removes itself 500 ms
    // later, at 2 s, so it is still there at 1.9 s and gone at 2.2 s.
    helper->PlayWithDelay(1);
    RunSeconds(1.9);
    EXPECT_EQ(helper->GetObject().ChildCount(), 1);
    RunSeconds(0.3);
    EXPECT_EQ(helper->GetObject().ChildCount(), 0);
}

TEST_F(HudAnimationTest, AParticleStepHoldsTheSequenceAndStopsTheEmitterOnlyIfAsked) {
    for (bool stop : {true, false}) {
        auto sequencer = OnCanvas<AnimationSequencer>(Format(R"(<Object>
            <UIParticles name="Sparks" sprites="effects/spark" playOnEnable="false" rate="20"/>
            <add.AnimationSequencer><set field="steps">[
                {{"$type": "PlayCanvasParticleSystemAnimationStep", "particleSystem": "Sparks", "delay": 0.2,
                  "duration": 0.5, "stopEmittingWhenOver": {0}}},
                {{"target": "Sparks", "to": {{"scale": 2}}, "duration": 0.1}}]</set></add.AnimationSequencer>
        </Object>)",
                                                             stop ? "true" : "false"));
        auto sparks = sequencer->GetObject().Find("Sparks")->GetComponent<UIParticles>();
        sequencer->Play();
        RunSeconds(0.1);
        EXPECT_FALSE(sparks->IsEmitting());
        RunSeconds(0.3);
        EXPECT_TRUE(sparks->IsEmitting());
        // At 0.4 s the particle step, 0.2 s of delay and 0.5 s of duration, is still running, so
        // the scaling has not begun. It runs from 0.7 s to 0.8 s and is complete at the next
        // check, at 0.9 s.
        EXPECT_EQ(sparks->GetObject().Scale().x, 1);
        RunSeconds(0.5);
        EXPECT_EQ(sparks->IsEmitting(), !stop);
        EXPECT_EQ(sparks->GetObject().Scale().x, 2);
    }
}

TEST_F(HudAnimationTest, SequencerActionsTweenAMaterialAndSwapAPictureAtTheEnd) {
    auto image = OnCanvas<Image>(R"(<ImageWithMaterialInstance sprite="icons/play" SourceMaterial="_Glow=0.25">
        <add.AnimationSequencer><set field="steps">[{"duration": 1, "actions": [
            {"$type": "MaterialDoTween", "_fieldName": "_Glow", "_targetValue": 1},
            {"$type": "LeanImageSpriteTransition", "Sprite": "icons/pause"}]}]</set></add.AnimationSequencer>
    </ImageWithMaterialInstance>)");
    auto sequencer = image->GetComponent<AnimationSequencer>();
    sequencer->Play();
    RunSeconds(0.9);
    EXPECT_EQ(image->GetSprite().Name(), "play");
    RunSeconds(0.2);
    EXPECT_EQ(image->GetSprite().Name(), "pause");
    EXPECT_EQ(image->GetMaterial().GetFloat("_Glow"), 1);
    sequencer->Rewind();
    // Rewinding brings back the value the material had before the tween, the 0.25 from
    // SourceMaterial, and not 0.
    EXPECT_EQ(image->GetMaterial().GetFloat("_Glow"), 0.25f);
}

} // namespace

} // namespace zt
