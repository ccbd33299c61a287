#pragma once

#include <vector>

namespace zt {

struct ServiceConsent;

// How the consent platform names each service.
namespace ConsentTemplate {
inline constexpr char ANALYTICS[] = "42vRvlulK96R-F";
inline constexpr char REWARDED_ADS[] = "S1_9Vsuj-Q";
inline constexpr char SOCIAL[] = "ocv9HNX_g";
inline constexpr char CLOUD[] = "4z_dgO13qOBsfl";
inline constexpr char RECORDER[] = "ovZORME4W";
} // namespace ConsentTemplate

namespace PrivacyHelper {

bool WillLikelyGetRewardedAds(const std::vector<ServiceConsent>& consents);
// By the current consents.
bool WillLikelyGetRewardedAds();
bool HasRecordingConsent(const std::vector<ServiceConsent>& consents);

} // namespace PrivacyHelper

} // namespace zt
