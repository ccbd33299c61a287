#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "player/Journal.h"

namespace zt {
namespace {

// A long game is judged by its days with nothing new, so a level bought back after a prestige, or a step reached
// again, must not pass for news.
TEST(JournalTest, CountsADayQuietUnlessItReachesAStepOrALevelNeverHeldBefore) {
    GameDriver game(EngineOptions{}, 8);
    game.Boot();
    Journal journal;
    journal.BeginDay(1);
    journal.Reach("a step");
    journal.BeginDay(2);
    journal.NoteLevel("a product", 3);
    journal.BeginDay(3);
    journal.NoteLevel("a product", 1);
    journal.NoteLevel("a product", 3);
    journal.BeginDay(4);
    journal.Reach("a step");
    journal.BeginDay(5);
    journal.NoteLevel("another product", 0);
    journal.BeginDay(6);
    journal.NoteLevel("a product", 4);
    journal.BeginDay(7);
    EXPECT_EQ(journal.DaysWithNothingNew(), (std::vector<int>{3, 4, 7}));
    EXPECT_EQ(journal.DaysWithoutAStep(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

} // namespace
} // namespace zt
