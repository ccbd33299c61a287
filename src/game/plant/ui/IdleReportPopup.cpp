/*
 * Reports what an absence earned and, if there was cash, offers the same amount again. OpenMenu
 * fills the labels, decides on the offer and starts loading an advert; OnAdLoaded announces the
 * result through CanShowAdStatusChanged, and CloseWithAds leads to Earn, which pays. Owners of
 * SkipAllAds are paid at once, with no advert loaded. m_earnings holds the amount on offer, and
 * _isOfferTaken limits each report to one acceptance.
 */
#include "game/plant/ui/IdleReportPopup.h"

#include "game/core/Analytics.h"
#include "game/core/CalcUtils.h"
#include "game/core/RewardType.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/hud/TMPTags.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/IWorkersManager.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/ProgressionData.h"
#include "game/shop/AdmobService.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/ui/AdRewardButton.h"

namespace zt {

namespace {

bool SkipsAds() { return PurchasedItemsManager::Instance()->IsRewardOwned(PermanentRewardType::SkipAllAds); }

// Cash and research are left out because they have labels of their own. With nothing else earned
// the text is empty, and OpenMenu hides its label.
std::string DescribeOtherEarnings(const EarningsWrapper& earnings) {
    std::string text;
    if (!earnings.EarnedResources) return text;
    for (const auto& [type, amount] : *earnings.EarnedResources) {
        if (type == ZTResourceTypes::Cash || type == ZTResourceTypes::Research) continue;
        text += TMPTags::GetResourceText(ZTResourcesManager::Instance()->GetZTResourceByType(type), amount);
    }
    return text;
}

// Why a real absence earned no cash, in the game's voice; empty when the plant was at work.
std::string ReasonForNoEarnings(const Location& location) {
    const PowerPlant& plant = *location.PowerPlant;
    // Tested before the fuel, so a plant with neither muscles nor juice is told about the muscles.
    if (plant.WorkerManager->GetWorkersByLocation(location.ID()).empty())
        return "No muscle was cranking while you were away.";
    if (plant.FuelManager->GetFuel() < 1) return "Your muscles ran out of crank juice.";
    return "";
}

} // namespace

void IdleReportPopup::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(m_idleTimeLabel, _cashEarnings, _researchEarnings, _moreEarnings, m_watchAdButton, _rewardSpawn,
           _noEarnings);
}

void IdleReportPopup::Start() {
    UIMenu::Start();
    m_watchAdButton->Initialize(this, [this] { CloseWithAds(); });
}

void IdleReportPopup::OpenMenu(TimeSpan idleWorldTime, const ProgressionData& progressionData) {
    // NaN becomes zero here, so it reaches neither the label nor a payment.
    m_earnings = progressionData.Cash.IsNaN() ? 0 : progressionData.Cash;
    // Opens the offer for this report. The field starts as true, so CloseWithAds does nothing
    // before the first one.
    _isOfferTaken = false;
    const LabProgressionData& lab = progressionData.LabProgression;
    _cashEarnings->SetText(TMPTags::MONEY + m_earnings.ToString());
    _researchEarnings->SetText(TMPTags::RESEARCH +
                               (lab.ResearchPointsToCollect + lab.ResearchPointsToGenerate).ToString());
    // Less than a second away, as after a reload, has no duration of its own.
    std::string timeAway = CalcUtils::FormatTime(idleWorldTime);
    m_idleTimeLabel->SetText(timeAway.empty() ? "a moment" : timeAway);
    _moreEarnings->SetText(DescribeOtherEarnings(progressionData.Earnings));
    _moreEarnings->SetActive(!_moreEarnings->Text().empty());

    // Doubling nothing is no offer: without cash the button and its advert stay away.
    bool hasCash = m_earnings > 0;
    // Starts the flight alone; unlike Earn, it does not call IncreaseMoney.
    if (hasCash) StartRoutine(FlyCashShortly(m_earnings));
    m_watchAdButton->GetObject().SetActive(hasCash);
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    // A reason needs three things: no cash, an absence long enough to have a duration, and an
    // active location.
    std::string reason = hasCash || timeAway.empty() || !location ? "" : ReasonForNoEarnings(*location);
    if (_noEarnings) {
        _noEarnings->SetText(reason);
        _noEarnings->GetObject().SetActive(!reason.empty());
    }
    if (!hasCash) {
        // A single argument selects the overload inherited from UIMenu, not this method again.
        OpenMenu(false);
        return;
    }
    // Comes before SetState because StartLoadAd drops the advert left from an earlier report,
    // which the button would otherwise still find.
    if (!SkipsAds()) StartLoadAd();
    // The button words itself by whether an advert is ready or skipped.
    m_watchAdButton->SetState();
    OpenMenu(false);
}

void IdleReportPopup::StartLoadAd() {
    DestroyAd();
    AdmobService::Instance()->LoadRewardedAd(AdPlacement::IdleReport, this,
                                             [this](auto ad, auto error) { OnAdLoaded(ad, error); });
}

void IdleReportPopup::OnAdLoaded(RewardedAdPtr ad, std::optional<ServiceError> error) {
    // Two loads can overlap when reports follow each other, so an advert that arrived in the
    // meantime is released before this result replaces it. After an error _ad stays null and the
    // listeners hear false.
    DestroyAd();
    if (error || !ad) {
        Log::Error("Rewarded ad failed to load an ad with error : " + (error ? error->ToString() : ""));
    } else {
        _ad = std::move(ad);
        _ad->Paid.Subscribe(this, &Analytics::LogAdPaidEverywhere);
    }
    CanShowAdStatusChanged.Raise(_ad != nullptr);
}

void IdleReportPopup::DestroyAd() {
    if (!_ad) return;
    _ad->Paid.Unsubscribe(this);
    // The exchange empties _ad before Destroy runs, so CanShowAd is already false should anything
    // ask during the call.
    std::exchange(_ad, nullptr)->Destroy();
}

void IdleReportPopup::CloseWithAds() {
    // The button can still be tapped while the popup slides away.
    if (_isOfferTaken || !(SkipsAds() || CanShowAd())) return;
    // Set before any payment, so a second tap is turned away by the test above.
    _isOfferTaken = true;
    if (SkipsAds()) {
        Earn(m_earnings);
    } else {
        // Another report may open while the advert runs, so the amount goes with it.
        _ad->Show(this, [this, cash = m_earnings](const AdReward&) { Earn(cash); });
        CanShowAdStatusChanged.Raise(false);
    }
    CloseMenu();
}

void IdleReportPopup::Earn(BigDouble cash) {
    LocationsManager::Instance()->ActiveLocation->IncreaseMoney(cash);
    FlyCash(cash);
}

// The amount is taken by value, so it survives the wait even if another report changes m_earnings.
Task<> IdleReportPopup::FlyCashShortly(BigDouble cash) {
    co_await Seconds(0.2);
    FlyCash(cash);
}

void IdleReportPopup::FlyCash(BigDouble cash) {
    ResourceCollectorManager::Instance()->CollectResource(_rewardSpawn, RewardType::Money, cash, true);
}

} // namespace zt
