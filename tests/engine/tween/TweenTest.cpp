/*
 * Checks the easing curves as plain functions, then runs tweens and sequences over frames of 1/60
 * second. Count writes its progress to _value, while Note and NoteAfter add to _notes, so a test
 * can tell both how far a tween came and in which order its callbacks and awaiting routines ran.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween Count(float seconds) {
        return Tweens::Value(this, 0.f, 10.f, seconds, [this](float value) { _value = value; }).SetEase(Ease::Linear);
    }
    Tween::Callback Note(std::string text) {
        return [this, text] { _notes.push_back(text); };
    }
    // The tween and the text are taken by value, since a coroutine keeps its own copies while it
    // is suspended and references could outlive what they point to.
    Task<> NoteAfter(Tween tween, std::string text) {
        co_await tween;
        _notes.push_back(text);
    }

    // Lies outside the 0 to 10 that Count produces, so -1 means that no tween has written yet.
    float _value = -1;
    std::vector<std::string> _notes;
};

TEST(EaseTest, CurvesRunWithoutJumpsFromZeroToOne) {
    for (Ease ease : EnumValues<Ease>()) {
        float previous = 0;
        for (int i = 0; i <= 1000; ++i) {
            float value = EaseCurve{ease}.Evaluate(i / 1000.f);
            // Neighbouring samples may differ by 0.05 at most, and the first is compared with 0,
            // so this checks the start of the curve as well as jumps.
            ASSERT_NEAR(value, previous, 0.05f) << EnumName(ease) << " at " << i;
            previous = value;
        }
        EXPECT_EQ(previous, 1) << EnumName(ease);
    }
}

TEST(EaseTest, KnownPoints) {
    EXPECT_FLOAT_EQ(EaseCurve{Ease::OutQuad}.Evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseCurve{Ease::InOutCubic}.Evaluate(0.25f), 0.0625f);
    EXPECT_NEAR(EaseCurve{Ease::OutBounce}.Evaluate(1.5f / 2.75f), 0.75f, 1e-5);
    // The second argument is the overshoot: 0.2² * (1.5 * 0.2 - 0.5) = -0.008.
    EXPECT_FLOAT_EQ((EaseCurve{Ease::InBack, 0.5f}.Evaluate(0.2f)), -0.008f);
    // Half a period in, an elastic ease is at its first peak.
    EXPECT_NEAR((EaseCurve{Ease::OutElastic, 0, 0.4f}.Evaluate(0.1f, 2)), 1.5f, 1e-5);
}

TEST_F(TweenTest, WaitsForItsDelayAndEndsExactly) {
    Tween tween = Count(1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    // The delay takes 30 frames, so after 29 nothing may be written. After 60 the tween is half a
    // second in, at 5.
    RunFrames(29);
    EXPECT_EQ(_value, -1);
    RunFrames(31);
    EXPECT_NEAR(_value, 5, 1e-3);
    RunFrames(30);
    EXPECT_EQ(_value, 10);
    EXPECT_THAT(_notes, testing::ElementsAre("start", "end"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, YoyoComesBackAndMayRestartFromItsOwnCallback) {
    Tween tween = Count(0.5f).SetLoops(LOOP_FOREVER, LoopType::Yoyo);
    // One pass takes 30 frames. Frame 54 is 24 frames into the way back, at 10 - 8 = 2. The second
    // pass ends at frame 60, where the callback restarts the tween from 100 to 200, and 15 frames
    // later it is at 150.
    tween.OnStepComplete([tween] {
        if (tween.CompletedLoops() == 2) tween.From(100.f).To(200.f).Restart();
    });
    RunFrames(54);
    EXPECT_NEAR(_value, 2, 1e-3);
    RunFrames(21);
    EXPECT_NEAR(_value, 150, 1e-2);
}

TEST_F(TweenTest, SequenceKeepsItsOrderAndCanBeReplayed) {
    auto box = GameObject::Create("Box");
    // The jump to -400 takes no time, so the move to 100 and the joined Count both start at 0.
    // "last" falls at 0.5 seconds, and "inserted" at 0.1 although it is added after it.
    Sequence sequence = Tweens::NewSequence(this)
                            .AppendCallback(Note("first"))
                            .Append(Tweens::MoveY(box, -400, 0))
                            .Append(Tweens::MoveY(box, 100, 0.5f).SetEase(Ease::Linear))
                            .Join(Count(0.25f))
                            .AppendCallback(Note("last"))
                            .InsertCallback(0.1f, Note("inserted"));
    // Without auto kill off, the sequence would be gone after Complete and could not be restarted
    // below.
    sequence.SetAutoKill(false).Pause();
    RunFrames(5);
    EXPECT_TRUE(_notes.empty());

    sequence.Complete();
    EXPECT_THAT(_notes, testing::ElementsAre("first", "inserted", "last"));
    EXPECT_EQ(box->AnchoredPosition().y, 100);
    sequence.Restart();
    EXPECT_EQ(box->AnchoredPosition().y, 0);
    // 15 frames are half of the move: -400 + 250 = -150. Count needs just these 0.25 seconds and
    // is at its end.
    RunFrames(15);
    EXPECT_NEAR(box->AnchoredPosition().y, -150, 0.1);
    EXPECT_EQ(_value, 10);
    RunFrames(15);
    EXPECT_EQ(_notes.size(), 6u);
}

TEST_F(TweenTest, AwaitEndsWithCompletionKillOrTheTarget) {
    auto killed = GameObject::Create("Killed"), destroyed = GameObject::Create("Destroyed");
    // A sequence with nothing in it still has to let go of whoever awaits it.
    Routine::Start(this, NoteAfter(Tweens::NewSequence(this), "empty"));
    Routine::Start(this, NoteAfter(Tweens::Scale(killed, 2.f, 1).OnComplete(Note("never")), "killed"));
    Routine::Start(this, NoteAfter(Tweens::Scale(destroyed, 2.f, 1).OnComplete(Note("never")), "destroyed"));
    RunFrames(3);
    // Killing a tween or destroying its target resumes the awaiting routine but does not count as
    // completion, so "never" must stay out of the notes.
    Tweens::Kill(killed);
    destroyed->Destroy();
    RunSeconds(2);
    EXPECT_THAT(_notes, testing::ElementsAre("empty", "killed", "destroyed"));
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItsOwnTween) {
    Tweens::Delay(this, 1, nullptr).OnUpdate([] { throw Error("broken"); });
    Count(0.1f);
    RunSeconds(0.5);
    // The callback would throw on each of 30 frames; a single error shows that its tween ended at
    // the first one.
    EXPECT_EQ(TakeUncaughtErrors().size(), 1u);
    EXPECT_EQ(_value, 10);
}

TEST_F(TweenTest, OverlappingPunchesLeaveNoTrace) {
    auto icon = GameObject::Create("Icon");
    // A punch lasts 24 frames and a new one starts every 3, so all five overlap. One that took the
    // scale it found for the resting scale would leave the icon enlarged.
    for (int i = 0; i < 5; ++i) {
        Tweens::PunchScale(icon, 0.3f, 0.4f);
        RunFrames(3);
        EXPECT_GT(icon->Scale().x, 1.1f);
    }
    RunSeconds(1);
    EXPECT_EQ(icon->Scale(), (Vec2{1, 1}));
}

} // namespace
} // namespace zt
