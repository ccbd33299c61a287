/*
 * Loads the advert consent form and shows it on request. RequestUpdateConsentData starts an
 * update, whose callback loads the form, whose own callback stores it in _consentForm; meanwhile
 * the waiting task polls that field. RequestShowForm uses the stored form, so a successful request
 * has to come first.
 */
#include "game/shop/UMPConsentManager.h"

#include "platform/Platform.h"

namespace zt {

Task<bool> UMPConsentManager::RequestUpdateConsentData(bool underageTag, Completion<> cancellation,
                                                       std::optional<AdConsentDebugSettings> debugSettings) {
    // Drops any earlier form, as otherwise the loop below would end at once with the old one.
    _consentForm = nullptr;
    Platform::Get().AdConsent().Update(this, underageTag, debugSettings.value_or(_fallbackDebugSettings),
                                       std::bind_front(&UMPConsentManager::OnConsentInfoUpdated, this));
    // The form is tested before the cancellation, so when both are there the answer is true. The
    // pause between tests means that a cancellation is noticed with a short delay.
    while (!_consentForm) {
        if (cancellation.IsDone()) {
            Log::HandledException(Error(ErrorKind::Canceled, "The request for the consent form was cancelled."));
            co_return false;
        }
        co_await UnscaledSeconds(0.1);
        co_await NextFrame();
    }
    co_return true;
}

void UMPConsentManager::OnConsentInfoUpdated(const std::optional<ServiceError>& error) {
    Log::Info("ConsentInfoUpdated...");
    IAdConsent& consent = Platform::Get().AdConsent();
    if (error) {
        Log::Error(Format("<color=red>(ERROR) ConsentInfoUpdate: </color> [{0}]:{1} ", error->Code, error->Message));
    } else if (consent.IsFormAvailable()) {
        consent.LoadForm(this, std::bind_front(&UMPConsentManager::OnConsentFormLoaded, this));
    } else {
        Log::Warning("<color=red>(ERROR) ConsentForm NOT Available! </color>");
    }
}

void UMPConsentManager::OnConsentFormLoaded(const AdConsentFormPtr& form, const std::optional<ServiceError>& error) {
    Log::Info("ConsentForm Loaded...");
    if (error)
        return Log::Warning(
            Format("<color=red>(ERROR) LoadConsentForm: </color> [{0}]:{1}", error->Code, error->Message));
    // This ends the wait in RequestUpdateConsentData, unless the form passed in is null.
    _consentForm = form;
}

void UMPConsentManager::RequestShowForm(std::function<void()> callbackOnDismissed) {
    if (!_consentForm) return;
    _consentForm->Show(this, [callbackOnDismissed](const std::optional<ServiceError>& error) {
        if (error)
            return Log::Warning(Format("<color=red>(ERROR) ShowForm: </color> [{0}]:{1}", error->Code, error->Message));
        // Not reached after an error, so a caller must not count on being called back.
        if (callbackOnDismissed) callbackOnDismissed();
    });
}

void UMPConsentManager::ResetConsentData() { Platform::Get().AdConsent().Reset(); }

AdConsentStatus UMPConsentManager::ConsentStatus() const { return Platform::Get().AdConsent().Status(); }

} // namespace zt
