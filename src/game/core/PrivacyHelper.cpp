/*
 * Answers consent questions by searching a list for the exact pair of a service and a granted
 * consent, so a service that is not in the list counts as refused.
 */
#include "game/core/PrivacyHelper.h"

#include "base/Algorithms.h"
#include "platform/Consent.h"
#include "platform/Platform.h"

namespace zt {

bool PrivacyHelper::WillLikelyGetRewardedAds(const std::vector<ServiceConsent>& consents) {
    return Contains(consents, ServiceConsent{ConsentTemplate::REWARDED_ADS, true});
}

bool PrivacyHelper::WillLikelyGetRewardedAds() {
    return WillLikelyGetRewardedAds(Platform::Get().Consent().GetConsents());
}

bool PrivacyHelper::HasRecordingConsent(const std::vector<ServiceConsent>& consents) {
    return Contains(consents, ServiceConsent{ConsentTemplate::RECORDER, true});
}

} // namespace zt
