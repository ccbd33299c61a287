/*
 * Answers the trivia question on the screen and checks the level of an upgrade. AnswerTrivia works
 * from what the menu shows: the question's text leads to its entry in TriviaManager, the entry to
 * an answer, and the answer's text to the button to tap.
 */
#include "driver/Gestures.h"
#include "game/economy/IUpgrade.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/TreeClaimeable.h"
#include "game/progression/TriviaManager.h"
#include "game/progression/config/TriviaQuestion.h"
#include "game/progression/ui/TriviaMenu.h"
#include "play/Command.h"

namespace zt {

namespace {

// Gives the text of an answer to the question on the screen.
std::string AnswerText(bool rightly) {
    std::string asked =
        Scenes::FindComponent<TriviaMenu>()->GetObject().Find("Question")->GetComponent<Label>()->Text();
    // The match is on the whole text, so the label must show the question just as the entry spells
    // it.
    for (const TriviaQuestion* question : TriviaManager::Instance()->AllQuestions) {
        if (question->Question == asked) return rightly ? question->RealAnswer : question->FakeAnswers.front();
    }
    throw Error("no question is being asked");
}

void AnswerTrivia(const Line& line) {
    line.Game();
    // Any word but "right" asks for a wrong answer, which is the first of the fake ones.
    std::string answer = AnswerText(line.Word(0) == "right");
    GameObject& menu = Scenes::FindComponent<TriviaMenu>()->GetObject();
    // The button is found by its text, so the order in which the answers are laid out does not
    // matter.
    for (std::string button : {"AnswerA", "AnswerB", "AnswerC"}) {
        if (menu.Find(button + "/Label")->GetComponent<Label>()->Text() == answer)
            return Gestures(line.Game()).Tap(button);
    }
    throw Error("that answer is not offered");
}

void ExpectLevel(const Line& line) {
    line.Game();
    Ref<IUpgrade> upgrade = InventionsManager::Instance()->GetUpgradeByUUID(line.Word(0));
    if (!upgrade) throw Error("no upgrade has that UID");
    Ref<TreeClaimeable> node = upgrade.As<TreeClaimeable>();
    // A tree node has one level of its own, while a local upgrade has one for a location, here the
    // active one.
    int level = node ? node->Level()
                     : upgrade.As<ILocalUpgrade>()->GetLevel(LocationsManager::Instance()->GetActiveLocationAsset());
    if (level != line.Number(1)) throw Error(Format("it is {0}", level));
}

const CommandSet COMMANDS{
    {"answer-trivia right|wrong", AnswerTrivia},
    {"expect-level UID LEVEL", ExpectLevel},
};

} // namespace

} // namespace zt
