/*
 * Runs a quiz round of rising difficulty, with a prize for each question. SetQuestions supplies
 * the round, ShowWelcome opens it, and StartQuestion fills in each question and starts its timer.
 * An answer or a timeout leads on to the next question, to a retry in return for an ad, or to the
 * closing panel, where a countdown waits for the next round and ResetRound clears the state.
 * _currentDifficutly is the index into both the questions and the prizes, and _hasStartedQuestion
 * stays set from the first question until that reset.
 */
#include "game/progression/ui/TriviaMenu.h"

#include "engine/tween/AnimationSequencer.h"
#include "engine/tween/ShowHideAnimation.h"
#include "game/core/Analytics.h"
#include "game/core/CalcUtils.h"
#include "game/core/ZTLogger.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/AudioManager.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/hud/StoreRatingService.h"
#include "game/hud/TMPTags.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/progression/config/TriviaQuestion.h"
#include "game/progression/ui/TriviaPrize.h"
#include "game/shop/AdmobService.h"
#include "game/shop/PurchasedItemsManager.h"

namespace zt {

namespace {

// The cash prize is worth this many ticks of revenue: at 10 per tick, 36,000.
constexpr int CASH_PRIZE_TICKS = 3600;
constexpr int RESEARCH_PRIZE_RACKS = 5;
constexpr double VERDICT_SECONDS = 0.7;

bool SkipsAds() { return PurchasedItemsManager::Instance()->IsRewardOwned(PermanentRewardType::SkipAllAds); }

} // namespace

void TriviaButton::Describe(Fields& fields) { FIELDS(Button, Label, WrongAnimation, RightAnimation); }

void TriviaMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_questionLabel, _timeRemainingLabel, _nextTriviaCountdownLabel, _watchAdButton, _claimButton, _triviaButtons,
           _prizes, _timeRemainingSlider, _secondsPerQuestion, _prizeVolume);
    FIELDS(_welcome, _questionAndAnswers, _tryAgain, _comebackTomorrow, _noMoreQuestions, _readyToResume);
}

void TriviaMenu::Construct(TriviaCategory category) {
    Category = category;
    _watchAdButton->Clicked.Subscribe(this, &TriviaMenu::OnWatchAdClicked);
    // This reads the active location, so one must exist before Construct is called.
    SetPrizes();
}

void TriviaMenu::Destroy() {
    // It has been unregistered, and must not take its successor's registration with it.
    MenuType = zt::MenuType::NotApplicable;
    GetObject().Destroy();
}

// The other panels are hidden at once rather than animated, so they do not overlap the new one.
// Passing none hides them all.
void TriviaMenu::ShowPanel(ShowHideAnimation* panel) {
    for (ShowHideAnimation* other :
         {_welcome, _questionAndAnswers, _tryAgain, _comebackTomorrow, _noMoreQuestions, _readyToResume}) {
        if (other != panel) other->SetShownAtOnce(false);
    }
    if (panel) panel->Show();
}

void TriviaMenu::SetQuestions(std::optional<TriviaQuestions> questions) {
    _selectedQuestions = std::move(questions);
    if (!_selectedQuestions) return ShowPanel(_noMoreQuestions);
    // A round that has begun is not restarted by new questions.
    if (_hasStartedQuestion || !TriviaManager::Instance()->IsTriviaAvailable(Category)) return ShowComeBackTomorrow();
    ShowPanel(nullptr);
    LoadAd();
}

void TriviaMenu::OpenMenu(const std::any& param) {
    UIMenu::OpenMenu(param);
    // Once a question has been started, reopening the menu leaves the current panel in place.
    if (!_hasStartedQuestion && _selectedQuestions && TriviaManager::Instance()->IsTriviaAvailable(Category))
        ShowWelcome();
}

void TriviaMenu::ShowWelcome() {
    _countdown.Stop();
    // Revenue and lab size may have changed since the prizes were last worked out.
    SetPrizes();
    ShowPanel(_welcome);
}

void TriviaMenu::SetPrizes() {
    const Location& location = *LocationsManager::Instance()->ActiveLocation;
    // The order has to match the difficulties, since CurrentPrize picks by that index.
    At(_prizes, 0)->Initialize(RewardType::Money, location.RevenuePerTick * CASH_PRIZE_TICKS);
    At(_prizes, 1)
        ->Initialize(RewardType::Vials,
                     BigDouble::Floor(location.Lab->LabManager->GetMaxVials() * RESEARCH_PRIZE_RACKS));
    At(_prizes, 2)->Initialize(RewardType::Nobels, 1);
}

TriviaPrize& TriviaMenu::CurrentPrize() const { return *At(_prizes, static_cast<int>(_currentDifficutly)); }

// A reference, so that TryAgain can replace the question in the round.
Ref<TriviaQuestion>& TriviaMenu::CurrentQuestion() {
    return At(*_selectedQuestions, static_cast<int>(_currentDifficutly));
}

bool TriviaMenu::HasUnclaimedPrize() const {
    return !_hasClaimed && AnyOf(_prizes, [](const TriviaPrize* prize) { return prize->IsComplete; });
}

void TriviaMenu::OnStartTriviaClick() {
    ShowPanel(_questionAndAnswers);
    Analytics::LogEvent("trivia_started");
    TriviaManager::Instance()->GameStarted();
    StartQuestion();
}

void TriviaMenu::StartQuestion() {
    if (!_selectedQuestions) {
        ZTLogger::LogNonFatalException("Question started without a selected question",
                                       Error(Format("selectedQuestions=null | {0}", Time::UtcNow())));
        return ShowPanel(_noMoreQuestions);
    }
    _hasStartedQuestion = true;
    CurrentPrize().SetInPlay(true);
    const TriviaQuestion& question = *CurrentQuestion();
    _questionLabel->SetText(question.Question);

    // 0 and 1 stand for the fake answers and 2 for the real one. Shuffled to 2, 0, 1, the first
    // button gets the real answer and the others the fakes in order. At least three buttons are
    // needed.
    std::vector<int> answers{0, 1, 2};
    Chance().Shuffle(answers);
    for (size_t i = 0; i < answers.size(); ++i) {
        TriviaButton& button = _triviaButtons.at(i);
        button.IsRealAnswer = answers[i] == 2;
        button.Label->SetText(button.IsRealAnswer ? question.RealAnswer : At(question.FakeAnswers, answers[i]));
        // The buttons are reused, so the last verdict has to be cleared.
        button.RightAnimation->Rewind();
        button.WrongAnimation->Rewind();
        button.Button->SetInteractable(true);
    }
    // A second timer running alongside would take time off twice.
    _updateCoroutine.Stop();
    _updateCoroutine = StartRoutine(RunTimer());
}

Task<> TriviaMenu::RunTimer() {
    // Unscaled time keeps the clock at its own pace when the game's time is slowed or sped up.
    for (_timeRemaining = _secondsPerQuestion; _timeRemaining > 0; _timeRemaining -= Time::UnscaledDelta()) {
        _timeRemainingSlider->SetValue(_timeRemaining / _secondsPerQuestion);
        _timeRemainingLabel->SetText(ToText(FloorToInt(_timeRemaining)) + "s");
        co_await NextFrame();
    }
    OfferTryAgain(true);
}

void TriviaMenu::OnAnswerClick(int index) {
    // Stopped first, or the time could run out while the verdict is shown.
    _updateCoroutine.Stop();
    StartRoutine(Answer(index));
}

Task<> TriviaMenu::Answer(int index) {
    for (TriviaButton& button : _triviaButtons) button.Button->SetInteractable(false);
    const TriviaButton& chosen = At(_triviaButtons, index);
    if (chosen.IsRealAnswer) {
        Analytics::LogEvent(
            "Trivia_Answer",
            {{"Question", _questionLabel->Text()}, {"Answer", chosen.Label->Text()}, {"IsRealAnswer", ToText(true)}});
        chosen.RightAnimation->Play();
        AudioManager::Instance()->PlayAudioClipByRewardType(CurrentPrize().PrizeType, _prizeVolume);
        CurrentPrize().Complete();
    } else {
        AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::TriviaFailure);
        chosen.WrongAnimation->Play();
    }
    co_await Seconds(VERDICT_SECONDS);

    Ref<TriviaManager> trivia = TriviaManager::Instance();
    // The question drawn here only proves that another exists; TryAgain draws its own.
    if (!chosen.IsRealAnswer)
        co_return OfferTryAgain(trivia->GetRandomQuestion(Category, _currentDifficutly) != nullptr);
    // This has to come before the difficulty moves on, as CurrentQuestion depends on it.
    trivia->CompleteQuestion(CurrentQuestion());
    if (_currentDifficutly == Difficulty::Hard) co_return ShowComeBackTomorrow();
    _currentDifficutly = static_cast<Difficulty>(static_cast<int>(_currentDifficutly) + 1);
    StartQuestion();
}

void TriviaMenu::OfferTryAgain(bool isPossible) {
    // One retry is allowed per difficulty, recorded in _adsWatched.
    if (!isPossible || _adsWatched.contains(_currentDifficutly)) return OnTriviaFailed();
    ShowPanel(_tryAgain);
}

void TriviaMenu::LoadAd() {
    // Without the reward that skips ads, the button stays off until OnAdLoaded gets an ad that can
    // be shown.
    _watchAdButton->SetInteractable(SkipsAds());
    if (SkipsAds()) return;
    if (_tryAgainAd) std::exchange(_tryAgainAd, nullptr)->Destroy();
    AdmobService::Instance()->LoadRewardedAd(
        AdPlacement::TriviaTryAgain, this,
        [this](RewardedAdPtr ad, std::optional<ServiceError>) { OnAdLoaded(std::move(ad)); });
}

void TriviaMenu::OnAdLoaded(RewardedAdPtr ad) {
    if (!ad || !ad->CanShowAd()) return;
    _tryAgainAd = std::move(ad);
    _watchAdButton->SetInteractable(true);
}

void TriviaMenu::OnWatchAdClicked() {
    if (SkipsAds()) {
        // Counts as a watched ad, so the limit of one retry holds here too.
        _adsWatched.Add(_currentDifficutly);
        TryAgain();
    } else if (_tryAgainAd && _tryAgainAd->CanShowAd()) {
        _tryAgainAd->Show(this, [this](AdReward) { OnAdRewardEarned(); });
    }
}

void TriviaMenu::OnAdRewardEarned() {
    _adsWatched.Add(_currentDifficutly);
    // The ad just shown is spent; this one is for a later difficulty.
    LoadAd();
    // The timer does not start until the player resumes.
    ShowPanel(_readyToResume);
}

void TriviaMenu::OnResume() { TryAgain(); }

void TriviaMenu::TryAgain() {
    ShowPanel(_questionAndAnswers);
    CurrentQuestion() = TriviaManager::Instance()->GetRandomQuestion(Category, _currentDifficutly);
    StartQuestion();
}

void TriviaMenu::OnTryAgaiNoClick() { OnTriviaFailed(); }

void TriviaMenu::OnTriviaFailed() {
    // Prizes won earlier in the round stay complete and can still be claimed.
    CurrentPrize().SetInPlay(false);
    ShowComeBackTomorrow();
}

void TriviaMenu::ShowComeBackTomorrow() {
    _claimButton->SetActive(HasUnclaimedPrize());
    ShowPanel(_comebackTomorrow);
    _countdown.Stop();
    _countdown = StartRoutine(CountDownToNextTrivia());
}

// Prizes that were won wait for their claim, however long that takes.
Task<> TriviaMenu::CountDownToNextTrivia() {
    while (HasUnclaimedPrize() || !TriviaManager::Instance()->IsTriviaAvailable(Category)) {
        // Time to the coming midnight: at 22:30 this is an hour and a half.
        TimeSpan left = Time::Now().Date().AddDays(1) - Time::Now();
        _nextTriviaCountdownLabel->SetText(TMPTags::CLOCK + CalcUtils::FormatTime(left, false) + " Remaining");
        co_await Seconds(1);
    }
    ResetRound();
}

void TriviaMenu::ResetRound() {
    _currentDifficutly = Difficulty::Easy;
    // Cleared before SetQuestions, which would otherwise show the closing panel again.
    _hasStartedQuestion = false;
    _hasClaimed = false;
    _adsWatched.clear();
    for (TriviaPrize* prize : _prizes) prize->Reset();
    SetQuestions(TriviaManager::Instance()->GetAvailableTriviaQuestions(Category));
    ShowWelcome();
}

void TriviaMenu::OnClaim() {
    if (!HasUnclaimedPrize()) return;
    // Set before any prize is granted, so a second click finds nothing to claim. It also lets the
    // countdown end once trivia is available.
    _hasClaimed = true;
    int64_t won = 0;
    for (TriviaPrize* prize : _prizes) {
        if (!prize->IsComplete) continue;
        ++won;
        GameManager::Instance()->GrantReward(prize->PrizeType, prize->Amount);
        ResourceCollectorManager::Instance()->CollectResource(&prize->GetObject(), prize->PrizeType, prize->Amount,
                                                              false);
    }
    _claimButton->SetActive(false);
    CloseMenu();
    Analytics::LogEvent("trivia_claimed", {{"completed_prizes", won}});
    // Asked only after a full win, with each prize completed.
    if (won == std::ssize(_prizes)) StoreRatingService::Instance()->TryPromptStoreRating();
}

} // namespace zt
