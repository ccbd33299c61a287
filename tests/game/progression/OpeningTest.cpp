/*
 * Walks through the start of the game: goals completing in turn, the opening dialogue, the tasks
 * on screen, the step timeline and the guide's pointers. Unlocking a feature moves the opening on,
 * and the trackers, timeline and guide react some time later. Many checks therefore come in pairs,
 * one just before and one just after the moment something should change.
 */
#include "engine/tween/Animator.h"
#include "engine/tween/TimelinePlayer.h"
#include "game/core/GameFeatures.h"
#include "game/hud/DialogueService.h"
#include "game/plant/PowerPlant.h"
#include "game/progression/GuideManager.h"
#include "game/progression/MinigameManager.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/config/MinigameConfig.h"
#include "game/progression/ui/GoalTracker.h"

namespace zt {

namespace {

class OpeningTest : public ProgressionTest {
protected:
    static GameFeatures& Features() { return *GameManager::Instance()->GameFeatures; }

    // Goes from one tracker to its parent to reach its siblings as well, then counts those whose
    // Task object is switched on.
    static int ShownTasks() {
        auto trackers =
            Scenes::FindComponent<GoalTracker>()->GetObject().Parent()->GetComponentsInChildren<GoalTracker>();
        return CountIf(trackers,
                       [](GoalTracker* tracker) { return tracker->GetObject().Find("Task")->IsActiveSelf(); });
    }
};

TEST_F(OpeningTest, GoalsCompleteInOrderAndAPeriodRestartsWhenItsMetricDrops) {
    Assets::LoadText(R"([
      {"$type": "Goal", "$id": "save-up", "GoalMetric": "Money", "Value": 100, "Period": 3},
      {"$type": "Goal", "$id": "one-house", "GoalMetric": "Residents", "Value": 1},
      {"$type": "MinigameConfig", "$id": "thrift", "m_primaryGoals": ["save-up", "one-house"]}])");
    Ref<GameObject> scene = InstantiateText(R"xml(
      <MissionManager m_taskWidgetPrefab="progression/TaskWidget" m_minigameManagers='[{"m_minigameConfig": "thrift",
          "m_sequenceConnectors": [{"Goal": "save-up", "OnGoalCompleted": "Saved.SetActive(true)"}]}]'>
        <Object name="Saved" active="false"/>
      </MissionManager>)xml");
    GameManager::Instance()->Minigames.clear();
    Ref<MinigameConfig> thrift = Assets::Get<MinigameConfig>("thrift");

    // The money meets the goal for 3.8 seconds in total, but the dip to 99 restarts the period,
    // leaving 1.9 of the 3 seconds. Another 1.5 make 3.4 and complete it.
    for (int money : {100, 99, 100}) {
        Town().LoadMoney(money);
        RunSeconds(1.9);
    }
    EXPECT_FALSE(scene->Find("Saved")->IsActiveSelf());
    EXPECT_TRUE(thrift->RuntimeIsActive());
    RunSeconds(1.5);
    EXPECT_TRUE(scene->Find("Saved")->IsActiveSelf());
    // The second goal needs no wait of its own, so the minigame finishes within the same stretch.
    EXPECT_TRUE(thrift->RuntimeIsCompleted());

    // A metric the check does not handle raises an error instead of counting as not reached.
    Goal unsupported;
    unsupported.GoalMetric = GoalMetric::Turbines;
    EXPECT_EQ(ErrorOf([&] { MinigameManager::IsMetricReached(unsupported); }),
              "Failure in checking if goal metric has reached. Turbines is unexpected.");
}

TEST_F(OpeningTest, AReturningPlayerFindsOnlyTheCurrentTaskAndHearsNothing) {
    RunSeconds(3);
    EXPECT_TRUE(DialogueService::Instance()->IsShowing());
    // Two features are unlocked, so tasks already behind the player could reappear after the
    // restart. One task and no dialogue show that loading does not replay the opening.
    Features().UnlockCrankMuscle();
    Features().UnlockAddNewConsumers();
    Restart();
    RunSeconds(3);
    EXPECT_FALSE(DialogueService::Instance()->IsShowing());
    EXPECT_EQ(ShownTasks(), 1);
}

// The last task takes two seconds to leave; the step's timeline waits for it, and the new task opens when it ends.
TEST_F(OpeningTest, AStepsTimelinePlaysAfterItsPauseAndOpensTheTaskWhenItStops) {
    const TimelinePlayer& step = *Scenes::Root().Find("MuscleStep")->GetComponent<TimelinePlayer>();
    // The checks fall at 1.9, 2.1 and 2.3 seconds: before the timeline starts, while it plays and
    // after it stops. The task must stay hidden through the first two.
    RunSeconds(1.9);
    EXPECT_FALSE(step.IsPlaying());
    EXPECT_EQ(ShownTasks(), 0);
    RunSeconds(0.2);
    EXPECT_TRUE(step.IsPlaying());
    EXPECT_EQ(ShownTasks(), 0);
    RunSeconds(0.2);
    EXPECT_FALSE(step.IsPlaying());
    EXPECT_EQ(ShownTasks(), 1);
}

TEST_F(OpeningTest, TheGuidePointsAtTheCrankThenAtTheSeatAndAtNothingWithoutATurbine) {
    // Registers a bare animator in place of the real pointer and returns a function that reads its
    // GuideActive flag. The function holds the reference, so later calls still reach the same
    // animator.
    auto watch = [](GuideElements element) {
        Ref<Animator> animator =
            InstantiateText(R"(<Animator graph='{"states": {"Off": {}}}'/>)")->GetComponent<Animator>();
        GuideManager::Instance()->Register(element, animator);
        return [animator] { return animator->GetBool("GuideActive"); };
    };
    auto crank = watch(GuideElements::CrankWheel);
    auto seat = watch(GuideElements::MuscleArea);
    RunSeconds(2);
    // The guide waits before it first points at the crank: nothing after two seconds, active after
    // four.
    EXPECT_FALSE(crank());
    RunSeconds(2);
    EXPECT_TRUE(crank() && !seat());

    // The unlock moves the pointer from crank to seat, and the first must go out as the second
    // lights up.
    Features().UnlockCrankMuscle();
    RunSeconds(0.6);
    EXPECT_TRUE(seat() && !crank());

    // Empties the list but keeps the turbines, so the guide finds nothing to point at. They go
    // back at the end so that the plant is whole again when the test finishes.
    auto turbines = std::exchange(Town().PowerPlant->ActiveTurbines, {});
    RunSeconds(0.6);
    EXPECT_FALSE(seat() || crank());
    Town().PowerPlant->ActiveTurbines = turbines;
}

} // namespace

} // namespace zt
