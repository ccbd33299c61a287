#pragma once

#include "engine/Prelude.h"
#include "game/core/Singleton.h"
#include "game/progression/TriviaCategory.h"

namespace zt {

class TriviaMenu;
class TriviaQuestion;

struct TriviaSavedProperties {
    void Describe(Fields& fields);

    // By the category's number.
    OrderedMap<int, DateTime> LastPlayDate;
    OrderedSet<std::string> CompletedQuestions;
};

struct TriviaSettingsByCategory {
    void Describe(Fields& fields);

    TriviaCategory Category = TriviaCategory::Electricity;
    zt::Prefab Prefab;
};

// The questions of one session, by difficulty.
using TriviaQuestions = std::array<Ref<TriviaQuestion>, 3>;

// The daily quiz: three questions a day in each category, asked in one menu at a time.
class TriviaManager : public Singleton<TriviaManager> {
public:
    void Describe(Fields& fields) override;

    Task<> LoadAssets(std::function<void(bool)> callback);
    // The live record.
    std::shared_ptr<TriviaSavedProperties> GetSavedProperties() const { return _savedProperties; }
    void Load(const std::shared_ptr<TriviaSavedProperties>& savedProperties);

    bool IsTriviaAvailable(TriviaCategory category) const;
    // Each call draws anew. None once every hard question has been answered.
    std::optional<TriviaQuestions> GetAvailableTriviaQuestions(TriviaCategory category) const;
    Ref<TriviaQuestion> GetRandomQuestion(TriviaCategory category, Difficulty difficulty) const;
    // Today counts as played in the active location's category.
    void GameStarted();
    // It can still be drawn until the pools are next built.
    void CompleteQuestion(const TriviaQuestion* question);
    // Forgets the category's answers; false if it has no questions.
    bool ResetTriviaByCategory(TriviaCategory category);

    void OnRequestShowTriviaUI();
    void StartNewSession(TriviaCategory category);
    void ContinueSession();
    void EndSession();

    std::vector<Ref<TriviaQuestion>> AllQuestions;
    Event<> TriviaStarted;
    Event<TriviaCategory> TriviaReset;

private:
    using QuestionIndex = OrderedMap<TriviaCategory, std::array<std::vector<Ref<TriviaQuestion>>, 3>>;

    void Awake() override;
    void SetQuestionsDictionaries();
    void DiscardSession();

    std::vector<TriviaSettingsByCategory> _triviaSettings;
    OrderedMap<TriviaCategory, Prefab> _triviaSettingsByCategory;
    std::shared_ptr<TriviaSavedProperties> _savedProperties = std::make_shared<TriviaSavedProperties>();
    OrderedMap<std::string, Ref<TriviaQuestion>> _questionsByUID;
    QuestionIndex _questionsByCategoryByDifficulty;
    QuestionIndex _uncompletedQuestionsByCategoryByDifficulty;
    Ref<TriviaMenu> _currentTriviaSession;
};

} // namespace zt
