/*
 * Declares a menu that plays a timed trivia session, together with the parts of one answer button.
 * The session state lives in the private members: the optional question set, the difficulty being
 * played, the time left, and flags for a started question and a made claim. Several steps return a
 * task and can therefore wait in the middle, while the button handlers run as ordinary calls, so
 * both sides share these members across waits.
 */
#pragma once

#include "game/core/ui/UIMenu.h"
#include "game/progression/TriviaManager.h"
#include "platform/Adverts.h"

namespace zt {

class AnimationSequencer;
class ShowHideAnimation;
class TriviaPrize;

// Groups what belongs to one answer.
struct TriviaButton {
    void Describe(Fields& fields);

    // The type needs its zt:: prefix because the member has the same name and would otherwise hide
    // it inside the struct.
    Ref<zt::Button> Button;
    Ref<zt::Label> Label;
    Ref<AnimationSequencer> WrongAnimation;
    Ref<AnimationSequencer> RightAnimation;
    bool IsRealAnswer = false;
};

// One trivia session: the welcome, three timed questions with one retry each, the claim, and the wait for tomorrow.
class TriviaMenu : public UIMenu {
public:
    void Describe(Fields& fields) override;

    void Construct(TriviaCategory category);
    void SetQuestions(std::optional<TriviaQuestions> questions);
    void OpenMenu(const std::any& param = {}) override;
    void OnTriviaFailed();
    void Destroy();

    // For the template's buttons.
    void OnStartTriviaClick();
    void OnAnswerClick(int index);
    void OnWatchAdClicked();
    void OnTryAgaiNoClick();
    void OnResume();
    void OnClaim();

    TriviaCategory Category = TriviaCategory::Electricity;

private:
    // At most one panel shows; none hides them all.
    void ShowPanel(ShowHideAnimation* panel);
    void ShowWelcome();
    void SetPrizes();
    void StartQuestion();
    Task<> RunTimer();
    Task<> Answer(int index);
    void OfferTryAgain(bool isPossible);
    void TryAgain();
    void ShowComeBackTomorrow();
    Task<> CountDownToNextTrivia();
    void ResetRound();

    void LoadAd();
    void OnAdLoaded(RewardedAdPtr ad);
    void OnAdRewardEarned();

    bool HasUnclaimedPrize() const;
    TriviaPrize& CurrentPrize() const;
    // Hands out the reference itself, so an assignment through it replaces the stored question.
    Ref<TriviaQuestion>& CurrentQuestion();

    Ref<Label> _questionLabel;
    Ref<Label> _timeRemainingLabel;
    Ref<Label> _nextTriviaCountdownLabel;
    Ref<Button> _watchAdButton;
    Ref<Button> _claimButton;
    std::vector<TriviaButton> _triviaButtons;
    // By difficulty.
    std::vector<Ref<TriviaPrize>> _prizes;
    Ref<Slider> _timeRemainingSlider;
    float _secondsPerQuestion = 20;
    float _prizeVolume = 1;
    Ref<ShowHideAnimation> _welcome;
    Ref<ShowHideAnimation> _questionAndAnswers;
    Ref<ShowHideAnimation> _tryAgain;
    Ref<ShowHideAnimation> _comebackTomorrow;
    Ref<ShowHideAnimation> _noMoreQuestions;
    Ref<ShowHideAnimation> _readyToResume;

    // Stays empty until a question set is stored, so it has to be checked before use.
    std::optional<TriviaQuestions> _selectedQuestions;
    Difficulty _currentDifficutly = Difficulty::Easy;
    float _timeRemaining = 0;
    bool _hasStartedQuestion = false;
    bool _hasClaimed = false;
    Routine _updateCoroutine;
    Routine _countdown;
    RewardedAdPtr _tryAgainAd;
    // Being a set keyed by difficulty, it holds a difficulty at most once, however often it is
    // added.
    OrderedSet<Difficulty> _adsWatched;
};

} // namespace zt
