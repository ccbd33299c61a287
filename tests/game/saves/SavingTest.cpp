/*
 * Tests saving in the running game: when it happens, what is dropped, what the player is told, and
 * what the file holds after a fault, a crash or a kill. SetWealth puts one amount under three keys
 * and Wealth reads it back from the game, so after a restart a file mixed from two saves shows as
 * a disagreement. SavedWealth reads the file itself. Faults come in through KeyWriteFault for a
 * single key or Files::FaultInjection for the disk. A save goes on after Save returns, so tests
 * wait for it before they compare files.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "game/core/ServicesBootstrapper.h"
#include "game/saves/SaveTrouble.h"
#include "game/saves/SavesFixture.h"

namespace zt {
namespace {

using testing::HasSubstr;

class SavingTest : public SavesFixture {
protected:
    // Three keys, from the start to the end of the file, that a torn save would set apart.
    static void SetWealth(int amount) {
        Here().LoadResearchCurrency(amount);
        Game().LoadPrestigePoints(amount);
        Game().LoadNobels(amount);
    }

    // Reads the live game, so it speaks for the file only after a restart. A mismatch fails the
    // test but doesn't stop it.
    static BigDouble Wealth() {
        EXPECT_EQ(Here().ResearchPoints(), Game().Nobels.Value());
        EXPECT_EQ(Game().ClaimedPrestigePoints.Value(), Game().Nobels.Value());
        return Game().Nobels.Value();
    }

    // -1 means that the key was never written, which a saved 0 must not be confused with.
    static BigDouble SavedWealth() { return SaveManager::MainFile().Load("Nobels", BigDouble(-1)); }
    static int Uploads(const char* key) { return Platform::Get().Line("cloud").Count("UpdateUserData", key); }
};

TEST_F(SavingTest, TheKeysAreWrittenInOrderAndForeignOnesSurvive) {
    SaveManager::MainFile().Save("FromTheFuture", 1);
    SaveNow();
    Restart();
    std::vector<std::string> keys;
    // The loop's own initializer keeps root alive; items() only refers to it.
    for (Json root = ParseJson(TextOf()); const auto& member : root.items()) keys.push_back(member.key());
    EXPECT_EQ(Join(keys, " "),
              "FromTheFuture Inventions GameFeatures Locations ClaimedPrestigePoints Nobels Scientists "
              "WorkersManagerSavedProperties Trivia HistoricalStats MilestonesManager InventoryManager CraftingManager "
              "ShopManager AdsManager SaveTime GameVersion");
}

TEST_F(SavingTest, TheGameSavesPeriodicallyOnSuspensionAndOnQuitting) {
    SetWealth(1);
    // The period is 15 seconds: nothing is written at 14, and the amount is there by 15.5.
    RunSeconds(14);
    EXPECT_EQ(SavedWealth(), -1);
    RunSeconds(1.5);
    EXPECT_EQ(SavedWealth(), 1);

    // Each time with an older save still running.
    Saves().Save(false);
    // Set after the save has begun, so the new amount reaches the file only if suspension waits
    // for that save and then makes another.
    SetWealth(2);
    _engine->SetSuspended(true);
    EXPECT_EQ(SavedWealth(), 2);
    _engine->SetSuspended(false);
    Saves().Save(false);
    SetWealth(3);
    Restart();
    EXPECT_EQ(Wealth(), 3);

    // With periodic saving stopped, quitting doesn't save either: the 4 is lost and the 3 comes
    // back. Other tests use this to restart without a further save.
    Saves().StopPeriodicSaving();
    SetWealth(4);
    RunSeconds(16);
    Restart();
    EXPECT_EQ(Wealth(), 3);
}

TEST_F(SavingTest, AnAbsenceCountsFromTwoMinutes) {
    // The limit is inclusive: 119 seconds don't count as an absence, 120 do.
    Away(119);
    EXPECT_FALSE(WasLogged("Enough time passed"));
    Away(120);
    EXPECT_TRUE(WasLogged("Enough time passed for idle progression: 00:02:00"));
}

TEST_F(SavingTest, AClockTurnedBackAndForwardAgainPaysOnlyTheTimeReallyAway) {
    SaveNow();
    DateTime saved = Here().LastSaveTime();
    Away(-8 * 3600);
    RunSeconds(60);
    SaveNow();
    EXPECT_GE(Here().LastSaveTime(), saved.AddSeconds(59)) << "never back, and on with the time played";
    // The clock is now back at about a minute past the first save, and the last save time is there
    // too, so the gap is far below two minutes and the eight hours pay nothing.
    Away(8 * 3600);
    EXPECT_FALSE(WasLogged("Enough time passed"));
    Away(3600);
    // The last digit is left out, as some seconds may come on top of the hour.
    EXPECT_TRUE(WasLogged("Enough time passed for idle progression: 01:00:0"));
}

TEST_F(SavingTest, TheCloudLoopUploadsWhatItHasJustSaved) {
    RunSeconds(110);
    EXPECT_EQ(Uploads("CLOUD_SAVE_0_0"), 0);
    ASSERT_TRUE(RunUntil([] { return Uploads("CLOUD_SAVE_0_0") == 1; }, 11));
    // A periodic save could be up to 15 seconds old; under half a second shows that the loop saved
    // right before it uploaded.
    EXPECT_LT((Time::Now() - SaveManager::MainFile().Load<DateTime>("SaveTime")).TotalSeconds(), 0.5);
}

TEST_F(SavingTest, SavesAskedForDuringAnotherAreDroppedAndTheFifthIsReported) {
    RunSeconds(2); // past the guide's first line
    Saves().Save(false);
    SetWealth(9);
    // The first save is still running, as no frame has passed, so these four are dropped and only
    // logged. The fifth drop is the one the player hears of.
    for (int i = 0; i < 4; ++i) Saves().Save(false);
    EXPECT_TRUE(WasLogged("Attempts since last: 4"));
    EXPECT_FALSE(WasLogged("Local save was skipped"));
    Saves().Save(false);
    Saves().Save(false);

    EXPECT_TRUE(Shows("Local save was skipped 5 consecutive times."));
    EXPECT_TRUE(WasLogged("[NonFatal]Local save was skipped 6"));
    // The save that ran had taken its values before the 9 was set, and none of the dropped ones
    // was made up for.
    EXPECT_EQ(SavedWealth(), 0);
}

TEST_F(SavingTest, AKeyThatKeepsFailingIsReportedAndNothingIsWrittenOrUploaded) {
    RunSeconds(2); // past the guide's first line
    SaveNow();
    std::string before = TextOf();
    // The error reads as a changed collection, so the key is retried until a limit ends it;
    // another error would end the save at once.
    Saves().KeyWriteFault = [](const std::string& key) {
        if (key != "Trivia") return;
        throw Error(ErrorKind::InvalidOperation, "Collection was modified; enumeration operation may not execute.");
    };
    SetWealth(5);
    Saves().Save(true);

    EXPECT_TRUE(Shows("Some parts of your progress"));
    RunSeconds(1);
    // The pattern stops at "(>", so it holds whichever limit, attempts or time, was reached.
    EXPECT_TRUE(WasLogged("Local save skipped 1 section(s): 'Trivia' (>"));
    EXPECT_EQ(TextOf(), before);
    EXPECT_EQ(Uploads("CLOUD_SAVE_0_-1"), 1);
    EXPECT_EQ(Uploads("CLOUD_SAVE_0_0"), 0);
    // Cleared so that later saves, such as the one on quitting, don't meet the fault.
    Saves().KeyWriteFault = {};
}

TEST_F(SavingTest, ADiskThatRefusesIsToldOnceKeepsTheOldFileAndIsTriedAgain) {
    RunSeconds(2); // past the guide's first line
    SaveNow();
    std::string before = TextOf(), preferences = TextOf(SaveManager::MAIN_PREFERENCES_FILENAME);
    ASSERT_NE(preferences, "(no file)");
    std::atomic<int> refused = 0;
    {
        // Every write fails while this object lives, but only those of the main file are counted.
        // The end of the block makes the disk accept writes again.
        Files::FaultInjection full([&](Files::Operation step, const std::string& path) {
            if (step != Files::Operation::Write) return;
            refused += path.ends_with(SaveManager::MAIN_SAVE_FILENAME);
            throw Files::Failure("write", path, std::make_error_code(std::errc::no_space_on_device));
        });
        SetWealth(5);
        Saves().Save(false);
        EXPECT_TRUE(Shows("Your progress isn't saved: the disk is full. Keep playing; the game tries again every 15"));
        // Thirty seconds hold two periods, hence at least two refusals.
        RunSeconds(30);
        EXPECT_GE(refused, 2) << "the next periods try again";
        EXPECT_FALSE(Shows("Your progress isn't saved")) << "once is enough";

        // What the player must not lose unknowingly is told each time.
        SaveNow();
        Saves().SaveAfter("Your prestige");
        EXPECT_TRUE(Shows("Your prestige isn't saved: the disk is full."));
        // The save has to be over before the files are compared, or a later change would go
        // unseen.
        RunUntil([] { return !Saves().IsPreviousSaveRunning(); });
        EXPECT_EQ(TextOf(), before);
        EXPECT_EQ(TextOf(SaveManager::MAIN_PREFERENCES_FILENAME), preferences);
        EXPECT_THAT(Files::List(_options.dataFolder), testing::Not(testing::Contains(testing::EndsWith(".part"))));
    }
    // One period of 15 seconds and a little more: the game recovers by itself, with no call from
    // the test.
    ASSERT_TRUE(RunUntil([] { return SavedWealth() == 5; }, 16));
    EXPECT_TRUE(Shows("Your progress is saved again."));
    EXPECT_TRUE(ServicesBootstrapper::Instance()->IsBootCompleted.IsDone());
    EXPECT_FALSE(ServicesBootstrapper::HasCrashed());
}

TEST(SaveTroubleTest, ThePlayerIsToldWhyInWords) {
    auto failure = [](int reason) {
        return Files::Failure("write", "/x/SaveFile.es3", {reason, std::generic_category()});
    };
    // An empty subject becomes "Your progress"; the 15 is the number of seconds named at the end.
    EXPECT_EQ(DescribeSaveTrouble(failure(ENOSPC), "", 15),
              "Your progress isn't saved: the disk is full. Keep playing; the game tries again every 15 seconds.");
    EXPECT_THAT(DescribeSaveTrouble(failure(EDQUOT), "Your trip to Manhattan", 15),
                HasSubstr("Your trip to Manhattan isn't saved: the disk is full."));
    for (int reason : {EACCES, EPERM, EROFS}) {
        EXPECT_THAT(DescribeSaveTrouble(failure(reason), "", 15), HasSubstr(": the data folder can't be written to."));
    }
    // The reason is found through the wrapping error. It comes from the error code, not the words:
    // "disk full" as a mere message, below, is Other.
    Error wrapped(ErrorKind::InvalidOperation, "The save failed", failure(EROFS));
    EXPECT_EQ(Files::TroubleOf(wrapped), Files::Trouble::NotWritable);
    EXPECT_THAT(DescribeSaveTrouble(failure(EIO), "", 15), HasSubstr(": the disk refused to write it."));
    EXPECT_EQ(Files::TroubleOf(Error(ErrorKind::IO, "disk full")), Files::Trouble::Other);
}

TEST_F(SavingTest, NothingIsSavedAfterACrash) {
    SaveNow();
    std::string before = TextOf();
    // A logged exception counts as the crash. After it a direct save, the periodic one, an absence
    // and the shutdown must all leave the file alone.
    Log::Exception(Error("a fuse"));
    SetWealth(5);
    Saves().Save(false);
    Saves().StartPeriodicSaving();
    Away(600);
    StopEngine();
    EXPECT_EQ(TextOf(), before);
    EXPECT_EQ(TakeUncaughtErrors().size(), 1u);
}

TEST_F(SavingTest, AFaultAtAnyFileOperationLeavesTheOldOrTheNewState) {
    SaveNow();
    // Each round makes one later file operation fail, until a save finishes before reaching it. If
    // a save takes 7 operations, rounds 1 to 7 meet the fault and round 8 doesn't, so there the
    // new amount must be in the file.
    for (int failing = 1;; ++failing) {
        BigDouble old = Wealth();
        SetWealth(failing);
        std::atomic<int> operations = 0;
        {
            Files::FaultInjection fault([&](Files::Operation, const std::string&) {
                if (++operations == failing) throw Error(ErrorKind::IO, "disk full");
            });
            SaveNow();
        }
        // Otherwise quitting would save again on a working disk and hide what the fault left
        // behind.
        Saves().StopPeriodicSaving();
        Restart();
        ASSERT_THAT(Wealth(), testing::AnyOf(old, BigDouble(failing))) << "operation " << failing;
        if (operations >= failing) continue;
        EXPECT_EQ(Wealth(), failing);
        // Shows that at least six operations were really made to fail.
        EXPECT_GT(failing, 6);
        break;
    }
}

TEST_F(SavingTest, AProcessKilledWhileItSavesLeavesAWholeSave) {
    SaveNow();
    Random moments(7);
    for (int round = 0; round < 8; ++round) {
        // fork copies only the calling thread, so the engine and its threads must be gone first;
        // each process then starts its own.
        StopEngine();
        int hasSaved[2];
        ASSERT_EQ(pipe(hasSaved), 0);
        pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            alarm(120); // in case the test itself is killed first
            SetUp();
            // Round 3 counts from 3001, so a wealth above 3000 afterwards must come from that
            // round.
            for (int amount = 1000 * round + 1; !HasFailure(); ++amount) {
                SetWealth(amount);
                SaveNow();
                // Closing the pipe tells the parent that a first save is done. Later passes close
                // -1, which does nothing.
                close(std::exchange(hasSaved[1], -1));
            }
            // Reached only on failure. _exit keeps the child from running the rest of the test
            // program.
            _exit(1);
        }

        char nothing;
        // The read below ends only when no process holds the writing end, so the parent must give
        // up its own.
        close(hasSaved[1]);
        ASSERT_EQ(read(hasSaved[0], &nothing, 1), 0);
        close(hasSaved[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(moments.Range(0, 30'000)));
        kill(player, SIGKILL);
        int status = 0;
        // The child must be gone before the parent opens the same data folder.
        waitpid(player, &status, 0);
        // Tells the intended kill from a child that gave up by itself or was ended by its alarm.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        SetUp();
        ASSERT_FALSE(HasFailure());
        EXPECT_GT(Wealth(), 1000 * round);
    }
}

} // namespace
} // namespace zt
