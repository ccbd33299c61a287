/*
 * Starts the whole game and checks its clock, feature flags, boost texts, error handling, saving
 * and consent. The fixture reads the save files in the data folder and talks to named service
 * lines, which record their calls and can be told to refuse or to stay silent. Tests change state
 * through GameManager's parts, let frames or seconds pass, and restart or stop the engine where
 * the result has to be seen on disk.
 */
#include "engine/storage/Files.h"
#include "game/core/Analytics.h"
#include "game/core/GameClock.h"
#include "game/core/GameFeatures.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/core/ZTLogger.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/economy/BoostSummary.h"
#include "game/economy/GameManager.h"
#include "game/saves/SaveManager.h"
#include "platform/Adverts.h"
#include "platform/ServiceLine.h"
#include "support/GameTest.h"

namespace zt {
namespace {

class BootTest : public GameTest {
protected:
    std::string PathOf(const std::string& file) const { return _options.dataFolder + "/" + file; }
    std::string MainFile() const { return Files::Read(PathOf("SaveFile.es3")); }
    static ServiceLine& Service(std::string_view name) { return Platform::Get().Line(name); }

    // Runs a task to its end from ordinary test code: a routine awaits it and stores the value in
    // a Completion while RunUntil keeps the engine going. The task and the Completion are passed
    // as parameters because a coroutine keeps its parameters in its own frame, whereas captures
    // would vanish with the temporary lambda.
    template <class T>
    T Finish(Task<T> task) {
        Completion<T> result;
        Routine::Start(this, [](Task<T> inner, Completion<T> out) -> Task<> {
            out.SetResult(co_await inner);
        }(std::move(task), result));
        RunUntil([&] { return result.IsDone(); });
        return result.Result();
    }
};

TEST_F(BootTest, TheClockTicksTwiceASecondAndReportsSunsetAndMidnight) {
    Ref<GameClock> clock = GameManager::Instance()->GameClock;
    EXPECT_TRUE(GameClock::IsDay(clock->GetGameTime()));
    int ticks = 0, sunsets = 0;
    std::vector<DateTime> days;
    clock->GameTickPassed.Subscribe(this, [&] { ++ticks; });
    clock->Sunset.Subscribe(this, [&] { ++sunsets; });
    clock->DayChanged.Subscribe(this, [&](DateTime day) { days.push_back(day); });
    GameManager::Instance()->CurrentGameTick = DateTime(2000, 1, 1, 19, 56).Ticks();
    // Two seconds before midnight, so the five seconds below cross into March 11. DayChanged
    // follows this wall clock and not the game's own date in the year 2000.
    Time::SetWallClock(DateTime(2026, 3, 10, 23, 59, 58));
    RunSeconds(5);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(sunsets, 3);
    EXPECT_EQ(days, std::vector{DateTime(2026, 3, 11)});

    clock->MoveToMorning(2);
    RunSeconds(2.1);
    EXPECT_EQ(clock->GetGameTime().ToString("d HH"), "2 08");
}

TEST_F(BootTest, AFlagIsReportedOnceAndSurvivesARestart) {
    GameManager::Instance()->GameFeatures->UnlockHasPrestiged();
    GameManager::Instance()->GameFeatures->UnlockHasPrestiged();
    EXPECT_EQ(Service("social").Count("LogAppEvent", "FirstPrestige"), 1);
    Restart();
    EXPECT_TRUE(GameManager::Instance()->GameFeatures->FindFlag("HasPrestiged")->Value());
    EXPECT_FALSE(GameManager::Instance()->GameFeatures->IsLabUnlocked.Value());
}

TEST_F(BootTest, BoostsAreListedByAttributeAndByResource) {
    using enum Operation;
    std::vector<Boost> boosts{{ZTResourceTypes::Cash, BoostAttribute::None, Multiply, 1.5f},
                              {ZTResourceTypes::Research, BoostAttribute::None, Reduction, 0.2f},
                              {ZTResourceTypes::Cash, BoostAttribute::None, Multiply, 2}};
    Ref<UISettings> settings = GameManager::Instance()->UISettings;
    // One known colour for each operation lets a plain replacement strip the markup below.
    for (auto& operation : settings->StatsSettings.OperationSettingsList) operation.Color = Color::Black;
    std::string text =
        settings->GetBoostsDisplayData(boosts, RewardDescriptionSettings::FullCleanRealValues).Description;
    // A factor is shown as its gain, so 1.5 becomes +50% and 2 becomes +100%, while a reduction of
    // 0.2 becomes -20%. The two Cash boosts share a line although Research stands between them in
    // the list.
    EXPECT_EQ(ReplaceAll(ReplaceAll(text, "<color=#000000>", ""), "</color>", ""),
              "Cash: +50%, +100%\nResearch: -20%\n");
    EXPECT_EQ(settings->GetBoostDisplayData({BoostAttribute::LowerTurbineUpgradeCost, {{0.25f, Reduction}}}).Text,
              "25%");
}

TEST_F(BootTest, HandledErrorsAndAdvertNoiseAreNoCrash) {
    ZTLogger::LogExceptionWithoutCallbacks(Error("handled"));
    ZTLogger::LogNonFatalException("minor");
    // An exception logged this way can count as a crash, as the next test shows. The advert
    // error's name and the [NonFatal] prefix are what exempt these two.
    Log::Exception(Error("AdLoadException", "no fill"));
    Log::Exception(Error("[NonFatal] thrown"));
    RunFrames(3);
    TakeUncaughtErrors();
    EXPECT_FALSE(ServicesBootstrapper::HasCrashed() || MessagePromptPopup::Instance()->IsOpen());
}

TEST_F(BootTest, NoSaveFollowsACrash) {
    Restart();
    RunFrames(5);
    std::string before = MainFile();
    Log::Exception(Error("broken"));
    // Makes the state differ from the file, so that a save during the run, on leaving the game or
    // at the stop would show in the comparison.
    GameManager::Instance()->Nobels.Set(99);
    RunSeconds(20);
    Away(3600);
    EXPECT_TRUE(MessagePromptPopup::Instance()->IsOpen());
    StopEngine();
    EXPECT_EQ(MainFile(), before);
    EXPECT_EQ(TakeUncaughtErrors().size(), 1u);
}

TEST_F(BootTest, AnErrorReportSucceedsOnlyIfItArrives) {
    auto submit = [&] {
        return Finish(ServicesBootstrapper::Instance()->SubmitErrorReport(Error("broken"), "me@example.org"));
    };
    Restart();
    EXPECT_TRUE(submit());
    EXPECT_EQ(Service("cloud").Count("UpdateUserData", "CLOUD_SAVE_0_-1"), 1);
    // A silent service never answers, so the report has to give up by itself. Otherwise Finish
    // would wait in vain for a result.
    for (ServiceBehavior behavior : {ServiceBehavior::Refuse, ServiceBehavior::Silent}) {
        Service("cloud").Behavior = behavior;
        EXPECT_FALSE(submit());
    }
}

TEST_F(BootTest, ASaveThatFailsToLoadLeavesTheBackupAlone) {
    Restart();
    StopEngine();
    std::string backup = Files::Read(PathOf("SaveFile.bak"));
    // Renaming a key leaves the main file in place but unloadable, which is a different case from
    // a file that is absent.
    std::string damaged = ReplaceAll(MainFile(), "LocationsManagerSavedProperties", "Gibberish");
    Files::Replace(PathOf("SaveFile.es3"), damaged);
    Launch();
    EXPECT_FALSE(WaitForBoot());
    EXPECT_TRUE(MessagePromptPopup::Instance()->IsOpen());
    StopEngine();
    // The failed start may write neither file. Copying the damaged save over the backup would
    // destroy the sound copy.
    EXPECT_EQ(Files::Read(PathOf("SaveFile.bak")), backup);
    EXPECT_EQ(MainFile(), damaged);
    // The prompt offers the sound backup, where a crash was all there was.
    EXPECT_TRUE(TakeUncaughtErrors().empty());
}

// Consent that is denied, and a consent service that never answers.
class WithoutConsentTest : public BootTest, public testing::WithParamInterface<ServiceBehavior> {
    // Both values must be in place before the boot, because consent is settled during the start.
    void BeforeBoot() override {
        _screens->Interaction = ConsentInteraction::DenyAll;
        Service("consent").Behavior = GetParam();
    }
};

TEST_P(WithoutConsentTest, TheGamePlaysAndNothingReachesAService) {
    GameManager::Instance()->GameFeatures->UnlockHasPrestiged();
    Analytics::LogAdPaidEverywhere({1000, "USD"});
    // Asks for the cloud as well, so that the empty call list below is due to the lack of consent
    // and not to a save that stayed local.
    SaveManager::Instance()->Save(/*includeCloudSave=*/true);
    RunSeconds(12);
    EXPECT_TRUE(SaveManager::MainFile().Exists());
    for (const char* service : {"analytics", "social", "recorder", "cloud"})
        EXPECT_TRUE(Service(service).Calls().empty()) << service;
}

INSTANTIATE_TEST_SUITE_P(Boot, WithoutConsentTest, testing::Values(ServiceBehavior::Succeed, ServiceBehavior::Silent));

} // namespace

} // namespace zt
