/*
 * Runs the start of the game as a chain: terms if the game hasn't been played, then consent, then
 * the allowed services, then the services scene and its boot. The consent service is started at
 * once and reports through _consentStatus, which StartPrivacyCheckProcess polls. ApplyConsent
 * turns the collected _consents into started services and moves on to loading. The loading label
 * follows these steps, and pulses from the consent check until the boot is done.
 */
#include "game/core/ui/SplashScreen.h"

#include "engine/storage/Desktop.h"
#include "engine/tween/Tweens.h"
#include "game/core/Analytics.h"
#include "game/core/EdgeToEdgeEnabler.h"
#include "game/core/FacebookService.h"
#include "game/core/PrivacyHelper.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/TermsAndPrivacyPopup.h"
#include "game/saves/SaveManager.h"
#include "game/saves/cloud/CloudManager.h"
#include "game/shop/AdmobService.h"
#include "platform/Platform.h"

namespace zt {
namespace {

constexpr double CONSENT_TIMEOUT_SECONDS = 10;
constexpr double CONSENT_POLL_SECONDS = 0.1;

// A template that matches none of these starts nothing.
void StartService(const std::string& templateId) {
    if (templateId == ConsentTemplate::ANALYTICS) Analytics::Instance()->Initialize();
    if (templateId == ConsentTemplate::REWARDED_ADS) AdmobService::Instance()->Initialize();
    if (templateId == ConsentTemplate::SOCIAL) FacebookService::Instance()->Initialize();
    if (templateId == ConsentTemplate::CLOUD) CloudManager::Instance()->InitializeAfterConsent();
}

} // namespace

void SplashScreen::Describe(Fields& fields) {
    FIELDS(m_servicesScene, _startupServices, _loadingLabel, _tipsLabel, _tips, _termsPopupPrefab);
}

void SplashScreen::Awake() {
    _startupServices.Instantiate(nullptr);
    // A child of this object, unlike the startup services above, which get no parent.
    _termsAndPrivacyPopup = _termsPopupPrefab.Instantiate<TermsAndPrivacyPopup>(&GetObject());
}

void SplashScreen::Start() {
    Desktop::KeepScreenAwake();
    EdgeToEdgeEnabler::Enable();
    if (!_tips.empty()) _tipsLabel->SetText(Chance().Pick(_tips));

    // Begins before the terms are shown, so the status may already be there when they are
    // accepted. An error is only logged: the status stays empty, and the wait runs to its
    // deadline.
    Platform::Get().Consent().Initialize(
        this,
        [this](const ConsentReadyStatus& status) {
            Log::Info(Format("should collect consent: {0}", status.ShouldCollectConsent));
            _consentStatus = status;
        },
        [](const ServiceError& error) {
            ZTLogger::LogExceptionWithoutCallbacks(
                Error("The consent service failed to initialize: " + error.ToString()));
        });

    auto checkPrivacy = [this] { StartRoutine(StartPrivacyCheckProcess()); };
    SaveManager::HasBeenPlayed() ? checkPrivacy() : _termsAndPrivacyPopup->OpenMenuThen(checkPrivacy);
}

void SplashScreen::PulseLoadingLabel() {
    _textColorSequence = Tweens::NewSequence(this);
    // One loop takes six seconds: three growing to 1.2 and three shrinking back to 1.
    _textColorSequence.Insert(0, Tweens::Scale(_loadingLabel, 1.2f, 3).SetEase(Ease::OutBounce));
    _textColorSequence.Insert(3, Tweens::Scale(_loadingLabel, 1.f, 3).SetEase(Ease::OutBounce));
    _textColorSequence.SetLoops(LOOP_FOREVER);
}

Task<> SplashScreen::StartPrivacyCheckProcess() {
    PulseLoadingLabel();
    // Counted from here, so time spent reading the terms doesn't use it up. Unscaled time keeps
    // the limit independent of the game's time scale.
    double deadline = Time::UnscaledElapsed() + CONSENT_TIMEOUT_SECONDS;
    _loadingLabel->SetText("Loading Personal Settings...");
    while (!_consentStatus && Time::UnscaledElapsed() < deadline) {
        co_await UnscaledSeconds(CONSENT_POLL_SECONDS);
        co_await NextFrame();
    }

    // After a timeout _consents stays empty, so ApplyConsent starts no service, but the game still
    // loads.
    if (!_consentStatus) {
        ZTLogger::LogExceptionWithoutCallbacks(
            Error(ErrorKind::Timeout, "The consent service did not initialize on time"));
    } else if (_consentStatus->ShouldCollectConsent) {
        // Makes the callback awaitable. This wait has no deadline, as the player is choosing.
        Completion<ConsentResponse> answered;
        Platform::Get().Consent().ShowFirstLayer(
            this, [answered](const ConsentResponse& response) { answered.SetResult(response); });
        ConsentResponse response = co_await answered;
        Log::Info("user response: " + response.ToString());
        _userInteraction = response.Interaction;
        _consents = response.Consents;
    } else {
        // No question is needed, so the choices that came with the status apply.
        _consents = _consentStatus->Consents;
    }
    ApplyConsent();
}

void SplashScreen::ApplyConsent() {
    _loadingLabel->SetText("Initializing Services...");
    for (const ServiceConsent& consent : _consents) {
        // Has to run before the cloud check below, which would otherwise not see a consent given
        // just now.
        if (consent.Status) StartService(consent.TemplateId);
        Log::Info(Format("Consented to service: {0} {1}", consent.TemplateId, consent.Status));
    }
    // Whoever waits for the login must hear that there will be none.
    if (!CloudManager::Instance()->HasConsent()) CloudManager::Instance()->InitializeWithoutConsent();
    StartSplashLoading();
}

void SplashScreen::StartSplashLoading() {
    _loadingLabel->SetText("Loading Game Content...");
    if (!ServicesBootstrapper::Instance()) StartRoutine(ServicesScene_LoadCompleted(Scenes::Load(m_servicesScene)));
}

Task<> SplashScreen::ServicesScene_LoadCompleted(SceneOperation loading) {
    co_await loading;
    Completion<> failure;
    // The boot runs as a routine of its own and reports errors through this callback. The
    // callback's copy shares its state with the completion awaited below.
    StartRoutine(StartGameCoroutine([failure](const Error& exception) { failure.SetError(exception); }));
    // Rethrows a failed load, for the crash prompt. After a good boot it never completes, and ends with this scene.
    co_await failure;
}

Task<> SplashScreen::StartGameCoroutine(std::function<void(const Error&)> onException) {
    co_await ServicesBootstrapper::Instance()->StartGameCoroutine(std::move(onException));
    // Reached once the boot routine has finished. The sequence loops forever, so it has to be
    // stopped by hand.
    _textColorSequence.Kill();
}

} // namespace zt
