/*
 * Runs a visitor who offers a stuck player a sum of money for watching an advert. Poll() calls
 * Evaluate() at intervals, which either ends a visit that has lasted long enough or starts one if
 * the offer is worthwhile and can be honoured. A click fixes the sum and opens the popup, whose
 * answer leads through OnAdChoice() to the advert, or straight to the reward when adverts are
 * skipped. Visits end through Leave(), and the two timestamps set the pace between them.
 */
#include "game/shop/Mayor.h"

#include "engine/tween/Animator.h"
#include "engine/tween/Dialogue.h"
#include "game/city/ConsumerManager.h"
#include "game/core/Analytics.h"
#include "game/core/GameFeatures.h"
#include "game/core/RewardType.h"
#include "game/core/ui/MainCanvas.h"
#include "game/economy/Location.h"
#include "game/hud/AudioManager.h"
#include "game/hud/BarkService.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerSourceElement.h"
#include "game/plant/ProgressionData.h"
#include "game/shop/AdLoadException.h"
#include "game/shop/AdmobService.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/ui/MayorOfferPopup.h"

namespace zt {

namespace {

constexpr char SHOULD_SHOW[] = "ShouldShow";
// He has no time for a beginner, nor for small change.
constexpr int MINIMAL_PRESTIGE_POINTS = 10;
constexpr int MINIMAL_OFFER = 1000;

bool SkipsAds() { return PurchasedItemsManager::Instance()->IsRewardOwned(PermanentRewardType::SkipAllAds); }

} // namespace

void Mayor::Describe(Fields& fields) {
    FIELDS(m_gameFeatures, m_mayorAnimator, _dialogueTrigger, _mayorOfferPopupPrefab, _portraitSprite,
           m_pollingFrequency, m_minimalAppearancePause, m_minimalPauseTimeSinceStartup, _idleMinutes, m_characterType);
}

void Mayor::Start() { BarkService::Instance()->SetBarkerTransform(&GetObject(), m_characterType); }

void Mayor::OnDestroy() {
    // The popup was created under the main canvas, not under him, and the advert holds a
    // subscription to this component, so both have to be released by hand.
    DestroyAd();
    if (_mayorOfferPopup) _mayorOfferPopup->GetObject().Destroy();
}

void Mayor::Initialize(Location* location) {
    _location = location;
    _mayorOfferPopup =
        MainCanvas::Instance()->InstantiateInSafeArea(_mayorOfferPopupPrefab)->GetComponent<MayorOfferPopup>();
    if (!SkipsAds()) LoadAd();
    if (m_gameFeatures->IsMayorUnlocked.Value()) {
        StartPolling();
    } else {
        m_gameFeatures->IsMayorUnlocked.ChangedWithoutVariables.Subscribe(this, &Mayor::StartPolling);
    }
}

void Mayor::StartPolling() {
    // The unlock flag may change again after polling has begun, and a second loop would evaluate
    // him twice in each period.
    if (!_polling.IsRunning()) _polling = StartRoutine(Poll());
}

Task<> Mayor::Poll() {
    while (true) {
        co_await Seconds(m_pollingFrequency);
        // Repeats a request that was made too early. LoadAd clears the flag once the service is
        // ready, so this does not reload at every poll.
        if (_isAdAwaitingNetwork && AdmobService::Instance()->IsInitialized() && !SkipsAds()) LoadAd();
        // His location lets go of its plant a moment before his scene is gone.
        if (_location->IsBound()) Evaluate();
    }
}

void Mayor::Evaluate() {
    DateTime now = Time::Now();
    // With a pause of 60 seconds and an arrival at 12:00:00, polls up to and including 12:01:00 do
    // nothing. The next one sends him off if he is still shown, and Leave() stamps a new decision,
    // which keeps him away for at least another 60 seconds.
    if (now <= std::max(m_lastMayorDecision, m_lastAppearance).AddSeconds(m_minimalAppearancePause)) return;
    if (IsShown()) return Leave();
    // Checked after the departure above, so the wait after startup holds back new visits only.
    if (Time::UnscaledElapsed() <= m_minimalPauseTimeSinceStartup) return;

    bool hasOffer = IsPlayerStuck() && _location->UnclaimedPrestigePoints.Value() > MINIMAL_PRESTIGE_POINTS &&
                    GetPotentialRevenue() > MINIMAL_OFFER;
    // He comes only if he can keep his word: either adverts are skipped or one is ready to show.
    if (!hasOffer || !(SkipsAds() || CanShowAd())) return;
    _rewardReceivedThisAppearance = false;
    m_lastAppearance = now;
    SetShown(true);
    AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::MayorHello);
}

// One obstacle is enough: a single active turbine that cannot be upgraded and costs more than the
// player has, or a next neighborhood that does. With 500 in hand, a neighborhood at 800 counts as
// stuck even if the turbines are affordable.
bool Mayor::IsPlayerStuck() const {
    BigDouble money = _location->GetCurrentMoney();
    const PowerPlant& plant = *_location->PowerPlant;
    auto isOutOfReach = [&](const auto& turbine) {
        return !turbine->IsUpgradePossible() && turbine->BuyCost() > money;
    };
    return AnyOf(plant.ActiveTurbines, isOutOfReach) || money < plant.ConsumerManager->GetNextNeighborhoodCost().Amount;
}

BigDouble Mayor::GetPotentialRevenue() const {
    return _location->PowerPlant
        ->GetPotentialIdleProgression(TimeSpan::FromMinutes(_idleMinutes), FastForwardType::CashOnly)
        .Cash;
}

// The animator's flag is the only record of whether he is present, so Evaluate and OnClick both
// depend on it.
bool Mayor::IsShown() const { return m_mayorAnimator->GetBool(SHOULD_SHOW); }

// His animator rests while he is away (its leaving state switches it off), so a visit wakes it.
void Mayor::SetShown(bool shown) {
    if (shown) m_mayorAnimator->SetEnabled(true);
    m_mayorAnimator->SetBool(SHOULD_SHOW, shown);
}

void Mayor::Leave() {
    m_lastMayorDecision = Time::Now();
    SetShown(false);
    // Runs at the end of an ignored or declined visit too, not just after a reward.
    m_gameFeatures->UnlockHadMayorInteraction();
}

void Mayor::BarkOffer() { BarkService::Instance()->BarkConversation(_dialogueTrigger->conversation, m_characterType); }

void Mayor::OnClick() {
    if (!IsShown() || _rewardReceivedThisAppearance) return;
    // Fixed at the click, so that ReceiveReward pays the sum the popup showed, even if earnings
    // change while the advert runs.
    _potentialRevenue = GetPotentialRevenue();
    _mayorOfferPopup->OpenMenu(TimeSpan::FromMinutes(_idleMinutes), _potentialRevenue,
                               WhileAlive(this, std::function<void(bool)>(std::bind_front(&Mayor::OnAdChoice, this))),
                               _portraitSprite);
}

void Mayor::OnAdChoice(bool isAccepted) {
    // Restarts the pause, which gives an accepted advert that much time before Evaluate would send
    // him away.
    m_lastMayorDecision = Time::Now();
    if (!isAccepted) {
        Leave();
    } else if (SkipsAds()) {
        ReceiveReward();
    } else if (CanShowAd()) {
        _ad->Show(this, [this](const AdReward&) { HandleUserEarnedReward(); });
    }
}

void Mayor::HandleUserEarnedReward() {
    ReceiveReward();
    // Discards the advert just watched and requests one for a later visit.
    LoadAd();
}

void Mayor::ReceiveReward() {
    ResourceCollectorManager::Instance()->CollectResource(&GetObject(), RewardType::Money, _potentialRevenue);
    _location->IncreaseMoney(_potentialRevenue);
    _rewardReceivedThisAppearance = true;
    Leave();
}

void Mayor::LoadAd() {
    // Leaves _ad empty while the request is under way, so CanShowAd() is false until the callback
    // delivers.
    DestroyAd();
    // The network drops a request made before it is ready, and he would never come again in this visit.
    _isAdAwaitingNetwork = !AdmobService::Instance()->IsInitialized();
    AdmobService::Instance()->LoadRewardedAd(AdPlacement::Mayor, this, std::bind_front(&Mayor::AdLoadCallback, this));
}

void Mayor::AdLoadCallback(const RewardedAdPtr& ad, const std::optional<ServiceError>& error) {
    if (!ad || error) return Log::Error(AdLoadException(error).Message());
    _ad = ad;
    _ad->Paid.Subscribe(this, &Analytics::LogAdPaidEverywhere);
}

void Mayor::DestroyAd() {
    // The member is emptied before the advert is torn down, so a repeated call finds nothing to
    // do.
    if (RewardedAdPtr ad = std::exchange(_ad, nullptr)) {
        ad->Paid.Unsubscribe(this);
        ad->Destroy();
    }
}

} // namespace zt
