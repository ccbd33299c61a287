#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "player/AutoPlayer.h"

namespace zt {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
constexpr char FIRST_PRESTIGE[] = "crank-town: prestige 1";

// The shipped content, played by the automatic player up to the first prestige: the opening's pace is part of the
// game, so a change of numbers that breaks it should be noticed.
TEST(OpeningPaceTest, TheAutomaticPlayerReachesEachStepOfTheOpeningInTime) {
    EngineOptions options;
    options.startTime = DateTime::Parse("2026-03-10T12:00:00");
    GameDriver game(options, 8);
    game.Boot();
    AutoPlayer player(game);
    player.Play(90 * MINUTE, FIRST_PRESTIGE);
    const Journal& journal = player.GetJournal();

    struct Deadline {
        std::string step;
        double earliest, latest;
    };
    for (const auto& [step, earliest, latest] : std::vector<Deadline>{{"first purchase", 0, 20},
                                                                      {"crank-town: muscle 1", 0, 3 * MINUTE},
                                                                      {"laboratory", 0, 15 * MINUTE},
                                                                      {FIRST_PRESTIGE, 30 * MINUTE, 90 * MINUTE}}) {
        const Journal::Step* reached = journal.Find(step);
        ASSERT_NE(reached, nullptr) << step;
        EXPECT_GE(reached->Seconds, earliest) << step;
        EXPECT_LE(reached->Seconds, latest) << step;
    }
    EXPECT_LE(journal.LongestGap(30 * MINUTE).Seconds, 2 * MINUTE);

    // The hour after the opening's tasks is where a player waiting with nothing to buy gives up.
    if (journal.Now() < HOUR) player.Play(HOUR - journal.Now());
    EXPECT_LE(journal.LongestGap(HOUR).Seconds, MINUTE);
}

} // namespace
} // namespace zt
