/*
 * Runs the quiz from question pools to the open menu. LoadAssets and Load both build the pools
 * through SetQuestionsDictionaries: one holds all questions, the other those not yet completed.
 * IsTriviaAvailable and GetAvailableTriviaQuestions draw from them, and OnRequestShowTriviaUI
 * continues the current session or starts a new one with a fresh draw. GameStarted and
 * CompleteQuestion write to the saved record and leave the pools alone.
 */
#include "game/progression/TriviaManager.h"

#include "game/core/ZTLogger.h"
#include "game/core/ui/MainCanvas.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/config/TriviaQuestion.h"
#include "game/progression/ui/TriviaMenu.h"

namespace zt {

namespace {

TriviaCategory ActiveCategory() { return LocationsManager::Instance()->GetActiveLocationAsset()->TriviaCategory; }

} // namespace

void TriviaSavedProperties::Describe(Fields& fields) { FIELDS(LastPlayDate, CompletedQuestions); }

void TriviaSettingsByCategory::Describe(Fields& fields) { FIELDS(Category, Prefab); }

void TriviaManager::Describe(Fields& fields) { FIELDS(_triviaSettings); }

void TriviaManager::Awake() {
    Singleton::Awake();
    for (const TriviaSettingsByCategory& settings : _triviaSettings)
        _triviaSettingsByCategory.Add(settings.Category, settings.Prefab);
    // The session's category comes from the location, so the session must not outlive it.
    LocationsManager::Instance()->ActiveLocationChanging.Subscribe(this, &TriviaManager::EndSession);
}

Task<> TriviaManager::LoadAssets(std::function<void(bool)> callback) {
    AllQuestions = Assets::LoadByLabel<TriviaQuestion>("Trivia");
    SetQuestionsDictionaries();
    callback(true);
    co_return;
}

void TriviaManager::SetQuestionsDictionaries() {
    // Cleared first because this runs again on Load and on a reset; otherwise the pools would hold
    // questions twice.
    _questionsByUID.clear();
    _questionsByCategoryByDifficulty.clear();
    _uncompletedQuestionsByCategoryByDifficulty.clear();
    for (const Ref<TriviaQuestion>& question : AllQuestions) {
        auto addTo = [&](QuestionIndex& index) {
            At(index[question->Category], static_cast<int>(question->Difficulty)).push_back(question);
        };
        _questionsByUID.Add(question->UID, question);
        addTo(_questionsByCategoryByDifficulty);
        if (!_savedProperties->CompletedQuestions.contains(question->UID))
            addTo(_uncompletedQuestionsByCategoryByDifficulty);
    }
}

// Copies into the existing record, so pointers handed out by GetSavedProperties keep seeing live
// data. Call it after LoadAssets: with no questions known yet, each completed UID is logged as
// unknown.
void TriviaManager::Load(const std::shared_ptr<TriviaSavedProperties>& savedProperties) {
    if (!savedProperties) return;
    *_savedProperties = *savedProperties;
    // Every known question leaves its pool, also after an unknown one: stopping there would ask answered ones again.
    SetQuestionsDictionaries();
    for (const std::string& uid : _savedProperties->CompletedQuestions) {
        if (_questionsByUID.contains(uid)) continue;
        ZTLogger::LogExceptionWithoutCallbacks(
            Error("Exception thrown while trying to remove completed question from collection. UID: " + uid));
    }
}

bool TriviaManager::IsTriviaAvailable(TriviaCategory category) const {
    // Played at 23:50, trivia can open again at 00:10, since only the dates are compared. A
    // category never played has no entry, so just its questions decide. Those drawn here are
    // thrown away, and the menu may ask others.
    const DateTime* lastPlayed = _savedProperties->LastPlayDate.Find(static_cast<int>(category));
    // Not only the same date: a clock turned back to an earlier day must not open the day's trivia again.
    if (lastPlayed && lastPlayed->Date() >= Time::Now().Date()) return false;
    return GetAvailableTriviaQuestions(category).has_value();
}

std::optional<TriviaQuestions> TriviaManager::GetAvailableTriviaQuestions(TriviaCategory category) const {
    // The array order is the Difficulty order, 0 to 2. A single missing question makes the whole
    // result empty.
    TriviaQuestions questions{GetRandomQuestion(category, Difficulty::Easy),
                              GetRandomQuestion(category, Difficulty::Medium),
                              GetRandomQuestion(category, Difficulty::Hard)};
    if (Contains(questions, nullptr)) return {};
    return questions;
}

Ref<TriviaQuestion> TriviaManager::GetRandomQuestion(TriviaCategory category, Difficulty difficulty) const {
    auto drawFrom = [&](const QuestionIndex& index) -> Ref<TriviaQuestion> {
        const auto* byDifficulty = index.Find(category);
        if (!byDifficulty) return nullptr;
        const auto& questions = At(*byDifficulty, static_cast<int>(difficulty));
        return questions.empty() ? nullptr : Chance().Pick(questions);
    };
    // Easy and medium questions may repeat: once the uncompleted pool is empty, they come from the
    // full one. For a hard question, null is then the answer.
    Ref<TriviaQuestion> question = drawFrom(_uncompletedQuestionsByCategoryByDifficulty);
    // Hard questions pay Nobels, so they are never asked again.
    return question || difficulty == Difficulty::Hard ? question : drawFrom(_questionsByCategoryByDifficulty);
}

void TriviaManager::GameStarted() {
    DateTime& lastPlayed = _savedProperties->LastPlayDate[static_cast<int>(ActiveCategory())];
    lastPlayed = std::max(lastPlayed, Time::Now());
    TriviaStarted.Raise();
}

void TriviaManager::CompleteQuestion(const TriviaQuestion* question) {
    if (!question) throw Error(ErrorKind::NullReference, "question");
    _savedProperties->CompletedQuestions.Add(question->UID);
}

bool TriviaManager::ResetTriviaByCategory(TriviaCategory category) {
    if (!_questionsByCategoryByDifficulty.contains(category)) return false;
    for (const Ref<TriviaQuestion>& question : AllQuestions) {
        if (question->Category == category) _savedProperties->CompletedQuestions.erase(question->UID);
    }
    // The order matters: the pools are rebuilt from the shortened record, the open session gets
    // its questions from them, and only then is the event raised, because TriviaCalendar opens the
    // menu in response. LastPlayDate is untouched, so on a day already played IsTriviaAvailable
    // still says no.
    SetQuestionsDictionaries();
    if (_currentTriviaSession) _currentTriviaSession->SetQuestions(GetAvailableTriviaQuestions(category));
    TriviaReset.Raise(category);
    return true;
}

void TriviaManager::OnRequestShowTriviaUI() {
    TriviaCategory category = ActiveCategory();
    if (_currentTriviaSession && _currentTriviaSession->Category == category) return ContinueSession();
    EndSession();
    StartNewSession(category);
}

void TriviaManager::StartNewSession(TriviaCategory category) {
    // Replaces a session without calling OnTriviaFailed; EndSession is the path that does.
    DiscardSession();
    // A category without a prefab and a prefab without a TriviaMenu both end in the log below,
    // with no session left.
    if (Prefab prefab = _triviaSettingsByCategory.GetOr(category))
        _currentTriviaSession = MainCanvas::Instance()->InstantiateInSafeArea(prefab)->GetComponent<TriviaMenu>();
    if (!_currentTriviaSession)
        return ZTLogger::LogExceptionWithoutCallbacks(
            Error(Format("No Trivia was found for Category {0}", EnumName(category))));

    _currentTriviaSession->GetObject().SetName(Format("--triviaMenu[{0}]", EnumName(category)));
    _currentTriviaSession->Construct(category);
    // Availability is not checked here, so the menu may be given no questions.
    _currentTriviaSession->SetQuestions(GetAvailableTriviaQuestions(category));
    _currentTriviaSession->OpenMenu();
}

void TriviaManager::ContinueSession() { _currentTriviaSession->OpenMenu(); }

void TriviaManager::EndSession() {
    // Told before the discard, while the menu is still the current session.
    if (_currentTriviaSession) _currentTriviaSession->OnTriviaFailed();
    DiscardSession();
}

// The old menu lives until the end of the frame, and the next one must be able to register before then.
void TriviaManager::DiscardSession() {
    if (!_currentTriviaSession) return;
    UIManager::Instance()->UnregsiterMenuByType(MenuType::TriviaMenu);
    // The field is cleared before Destroy, so code run by it finds no session.
    std::exchange(_currentTriviaSession, nullptr)->Destroy();
}

} // namespace zt
