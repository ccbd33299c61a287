/*
 * Names the fields of a trivia question and, on loading, refuses one with fewer than two fake
 * answers.
 */
#include "game/progression/config/TriviaQuestion.h"

namespace zt {

void TriviaQuestion::Describe(Fields& fields) {
    FIELDS(UID, Category, Difficulty, Question, questionLoc, RealAnswer, FakeAnswers);
}

void TriviaQuestion::OnLoaded() {
    if (FakeAnswers.size() < 2) throw Error(ErrorKind::Content, Format("Question {0} needs two fake answers", UID));
}

} // namespace zt
