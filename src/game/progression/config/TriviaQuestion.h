/*
 * Holds one trivia question with its right and fake answers. OnLoaded checks that the two fakes to
 * be offered exist, and a third or later one is accepted too.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/storage/Localization.h"
#include "game/progression/TriviaCategory.h"

namespace zt {

class TriviaQuestion : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    std::string UID;
    TriviaCategory Category = TriviaCategory::Electricity;
    zt::Difficulty Difficulty = zt::Difficulty::Easy;
    std::string Question;
    LocalizedString questionLoc;
    std::string RealAnswer;
    // The first two are offered.
    std::vector<std::string> FakeAnswers;
};

} // namespace zt
