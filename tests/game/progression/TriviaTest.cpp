/*
 * Tests the daily trivia, partly through its menu and partly on TriviaManager directly: one game
 * per calendar day and category, questions running out, and prizes. The tests move the wall clock
 * to cross midnight, because the date decides and not the hours passed.
 */
#include "game/progression/ProgressionTest.h"
#include "game/progression/TriviaManager.h"
#include "game/progression/config/TriviaQuestion.h"
#include "game/progression/ui/TriviaMenu.h"

namespace zt {

namespace {

class TriviaTest : public ProgressionTest {
protected:
    static constexpr TriviaCategory ELECTRICITY = TriviaCategory::Electricity;

    static TriviaManager& Trivia() { return *TriviaManager::Instance(); }

    // A record in which every question of those difficulties has been answered.
    static std::shared_ptr<TriviaSavedProperties> Answered(std::vector<Difficulty> difficulties) {
        auto record = std::make_shared<TriviaSavedProperties>();
        // No loaded question has this id, so every record built here also exercises the loading of
        // an unknown entry.
        record->CompletedQuestions.Add("retired-question");
        for (TriviaQuestion* question : Trivia().AllQuestions) {
            if (Contains(difficulties, question->Difficulty)) record->CompletedQuestions.Add(question->UID);
        }
        return record;
    }

    static bool Shows(std::string_view name) {
        return Menu(MenuType::TriviaMenu).GetObject().Find(name)->IsActiveInHierarchy();
    }

    void Press(std::string_view name) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Shows(name)) << name;
        Part<Button>(Menu(MenuType::TriviaMenu), name).Click();
        RunSeconds(1);
    }

    void Answer(bool rightly) {
        UIMenu& menu = Menu(MenuType::TriviaMenu);
        std::string asked = Part<Label>(menu, "Question").Text();
        // Finds the question by its displayed text. The result is dereferenced unchecked, so the
        // text must match a loaded question exactly.
        Ref<TriviaQuestion> question =
            *FindIf(Trivia().AllQuestions, [&](TriviaQuestion* known) { return known->Question == asked; });
        for (std::string button : {"AnswerA", "AnswerB", "AnswerC"}) {
            // Presses the first button whose correctness is the wanted one, so a false argument
            // picks the first wrong answer.
            if ((Part<Label>(menu, button + "/Label").Text() == question->RealAnswer) == rightly) return Press(button);
        }
        FAIL() << "no such answer";
    }

    void PassMidnight() {
        Time::SetWallClock(Time::Now().Date().AddDays(1));
        RunSeconds(2);
    }
};

TEST_F(TriviaTest, IsPlayedOnceACalendarDayInEachCategory) {
    // One minute before midnight, so a game played now is seconds old when the date changes, and
    // yet the next one opens.
    Time::SetWallClock(Time::Now().Date().AddDays(1).AddSeconds(-60));
    Trivia().GameStarted();
    EXPECT_FALSE(Trivia().IsTriviaAvailable(ELECTRICITY));
    EXPECT_TRUE(Trivia().IsTriviaAvailable(TriviaCategory::Christmas));
    PassMidnight();
    EXPECT_TRUE(Trivia().IsTriviaAvailable(ELECTRICITY));
}

TEST_F(TriviaTest, AClockTurnedBackOpensNoDayAgainAndMovesNoDateBack) {
    DateTime played = Time::Now();
    Trivia().GameStarted();
    Time::SetWallClock(played.AddDays(-3));
    // The last game now lies three days ahead, and that must count as played too.
    EXPECT_FALSE(Trivia().IsTriviaAvailable(ELECTRICITY));
    Trivia().GameStarted();
    // The second start came at an earlier clock time and must not replace the later date.
    EXPECT_EQ(Trivia().GetSavedProperties()->LastPlayDate.at(static_cast<int>(ELECTRICITY)), played);
    Time::SetWallClock(played.Date().AddDays(1));
    EXPECT_TRUE(Trivia().IsTriviaAvailable(ELECTRICITY));
}

TEST_F(TriviaTest, OnlyHardQuestionsRunOutAndAnUnknownOneDoesNotStopTheLoad) {
    // With all easy and medium questions answered there is still a game; below, the hard ones
    // alone being answered ends it.
    Trivia().Load(Answered({Difficulty::Easy, Difficulty::Medium}));
    EXPECT_TRUE(Trivia().IsTriviaAvailable(ELECTRICITY));
    EXPECT_TRUE(WasLogged("from collection. UID: retired-question"));

    Trivia().Load(Answered({Difficulty::Hard}));
    EXPECT_FALSE(Trivia().GetAvailableTriviaQuestions(ELECTRICITY));
    Trivia().OnRequestShowTriviaUI();
    EXPECT_TRUE(Shows("NoMore"));

    EXPECT_TRUE(Trivia().ResetTriviaByCategory(ELECTRICITY));
    Trivia().OnRequestShowTriviaUI();
    EXPECT_TRUE(Shows("Welcome"));
    EXPECT_FALSE(Trivia().IsTriviaAvailable(TriviaCategory::Christmas));
    // The reset takes out only the questions of its own category, so an id that belongs to none
    // stays.
    EXPECT_TRUE(Trivia().GetSavedProperties()->CompletedQuestions.contains("retired-question"));
}

TEST_F(TriviaTest, RunningOutOfTimeOffersARetryAndWinsNothing) {
    Trivia().OnRequestShowTriviaUI();
    Press("StartTrivia");
    // Leaves the question unanswered until its time is up.
    RunSeconds(20);
    Press("GiveUp");
    EXPECT_TRUE(Shows("Tomorrow"));
    EXPECT_FALSE(Shows("ClaimPrizes"));
}

TEST_F(TriviaTest, WonPrizesOutlastMidnightAndTheNextRoundStartsAfresh) {
    for (int day = 1; day <= 2; ++day) {
        Trivia().OnRequestShowTriviaUI();
        Press("StartTrivia");
        for (int question = 0; question < 3; ++question) Answer(true);
        // Midnight passes between winning and claiming, and the prize must still be there. Each
        // round pays one Nobel, so the total equals the day.
        PassMidnight();
        Press("ClaimPrizes");
        RunSeconds(1);
        EXPECT_EQ(GameManager::Instance()->Nobels.Value(), day);
    }
    // The last midnight of the loop has already opened a third day. One wrong answer there must
    // not bring back the prizes of the earlier rounds.
    Trivia().OnRequestShowTriviaUI();
    Press("StartTrivia");
    Answer(false);
    Press("GiveUp");
    EXPECT_FALSE(Shows("ClaimPrizes"));
}

} // namespace

} // namespace zt
