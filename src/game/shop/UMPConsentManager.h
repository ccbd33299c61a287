#pragma once

#include "game/core/Singleton.h"
#include "platform/Adverts.h"

namespace zt {

// The advert network's own consent form. Only the debug panel uses it: the player is asked by the consent service.
class UMPConsentManager : public Singleton<UMPConsentManager> {
public:
    // True once a form is loaded. A failure is only logged, so the answer is false when `cancellation` completes.
    Task<bool> RequestUpdateConsentData(bool underageTag, Completion<> cancellation,
                                        std::optional<AdConsentDebugSettings> debugSettings = {});
    // Does nothing without a loaded form.
    void RequestShowForm(std::function<void()> callbackOnDismissed);
    void ResetConsentData();
    AdConsentStatus ConsentStatus() const;

private:
    void OnConsentInfoUpdated(const std::optional<ServiceError>& error);
    void OnConsentFormLoaded(const AdConsentFormPtr& form, const std::optional<ServiceError>& error);

    AdConsentFormPtr _consentForm;
    AdConsentDebugSettings _fallbackDebugSettings{DebugGeography::EEA, {}};
};

} // namespace zt
