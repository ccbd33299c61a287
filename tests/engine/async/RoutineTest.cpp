/*
 * Runs coroutines frame by frame and checks when they resume, stop and fail. Clerk supplies the
 * coroutines and records in its fields what they received, so a test can tell a finished routine
 * from one that was dropped. Completions are filled by hand or by RunOnWorker, and errors that
 * nobody awaits are collected through TakeUncaughtErrors.
 */
#include "engine/async/Worker.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using RoutineTest = EngineTest;

struct Clerk : Object {
    Task<int> AnswerAfter(double seconds, int answer) {
        co_await Seconds(seconds);
        if (answer < 0) throw Error("negative");
        co_return answer;
    }
    // The answer is stored after the await, so heard stays 0 if either routine is dropped before
    // that.
    Task<> Ask(Clerk* other, int answer) { heard = co_await other->AnswerAfter(0.5, answer); }
    Task<> Await(Completion<int> completion) { heard = co_await completion; }
    Task<> Join(Routine routine) {
        try {
            co_await routine;
        } catch (const Error& error) {
            caught = error.Message();
        }
    }
    Task<> StopSelf(Routine* self) {
        co_await NextFrame();
        // Stop is called from within the coroutine that it ends, so the frame has to outlive this
        // call; the code after the next await must not run.
        self->Stop();
        co_await NextFrame();
        heard = 1;
    }

    int heard = 0;
    std::string caught;
};

TEST_F(RoutineTest, HalfASecondIsThirtyFrames) {
    Clerk asker, answerer;
    Routine routine = Routine::Start(&asker, asker.Ask(&answerer, 7));
    // At 60 frames a second, half a second is 30 frames: still waiting after 29, done after one
    // more.
    RunFrames(29);
    EXPECT_TRUE(routine.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(asker.heard, 7);
}

TEST_F(RoutineTest, EndsQuietlyWithItsOwnerOrWithTheObjectThatItAwaits) {
    Clerk asker, survivor;
    auto owner = std::make_unique<Object>();
    auto answerer = std::make_unique<Clerk>();
    // The coroutine belongs to the asker, but the routine is bound to owner. The asker survives
    // both cases, so its silence comes from the loss of the owner or of the awaited clerk.
    Routine owned = Routine::Start(owner.get(), asker.Ask(&survivor, 1));
    Routine awaiting = Routine::Start(&asker, asker.Ask(answerer.get(), 2));
    owner.reset();
    answerer.reset();
    RunSeconds(1);
    EXPECT_FALSE(owned.IsRunning() || awaiting.IsRunning());
    EXPECT_EQ(asker.heard, 0);
}

TEST_F(RoutineTest, MayStopItself) {
    Clerk clerk;
    // Declared before it is started, because the coroutine needs its address.
    Routine routine;
    routine = Routine::Start(&clerk, clerk.StopSelf(&routine));
    RunFrames(4);
    EXPECT_EQ(clerk.heard, 0);
}

TEST_F(RoutineTest, AFailureGoesToWhoeverAwaitsItOrElseToTheLog) {
    Clerk clerk;
    // The inner routine fails, and Join catches the error by awaiting it, so nothing may reach the
    // log.
    Routine::Start(&clerk, clerk.Join(Routine::Start(&clerk, clerk.Ask(&clerk, -1))));
    RunSeconds(1);
    EXPECT_EQ(clerk.caught, "negative");
    EXPECT_TRUE(TakeUncaughtErrors().empty());

    Routine::Start(&clerk, clerk.Ask(&clerk, -1));
    RunSeconds(1);
    EXPECT_EQ(TakeUncaughtErrors().size(), 1u);
}

TEST_F(RoutineTest, EveryWaiterGetsTheFirstAnswer) {
    Clerk first, second;
    Completion<int> completion;
    Routine::Start(&first, first.Await(completion));
    Routine::Start(&second, second.Await(completion));
    // The first outcome stands; the later result and the late error are both ignored without
    // complaint.
    completion.SetResult(3);
    completion.SetResult(4);
    completion.SetError(Error("late"));
    RunFrames();
    EXPECT_EQ(first.heard, 3);
    EXPECT_EQ(second.heard, 3);
}

TEST_F(RoutineTest, AWorkersResultOrErrorArrivesInTheNextFrame) {
    Completion<int> good = RunOnWorker([] { return 5; });
    Completion<> bad = RunOnWorker([] { throw Error("disk"); });
    // However quickly the worker finishes, its outcome is handed over in a frame, so this check
    // does not race with it.
    EXPECT_FALSE(good.IsDone());
    RunFrames();
    EXPECT_EQ(good.Result(), 5);
    EXPECT_EQ(ErrorOf([&] { bad.Result(); }), "disk");
}

} // namespace

} // namespace zt
