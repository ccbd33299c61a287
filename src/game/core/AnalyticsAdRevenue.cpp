/*
 * Reports a paid advert to the cloud service, Facebook and the session recorder, whether or not
 * the analytics service has started.
 */
#include "game/core/Analytics.h"
#include "game/core/FacebookService.h"
#include "game/core/ZTLogger.h"
#include "game/saves/cloud/CloudManager.h"
#include "platform/Adverts.h"

namespace zt {
namespace {

void LogAdImpressionFailure() {
    ZTLogger::LogExceptionWithoutCallbacks(
        Error("The ad impression failed to reach the cloud service: " + Error::Current().ToString()));
}

} // namespace

void Analytics::LogAdPaidEverywhere(const AdValue& adValue) {
    try {
        // Converts millionths to whole currency units, so 50,000 gives 0.05.
        float value = static_cast<float>(adValue.Micros) / 1'000'000;
        Instance()->StartRoutine(Instance()->SendAdImpressionToCloud(value, adValue.CurrencyCode));
        FacebookService::Instance()->LogAdImpression(value, adValue.CurrencyCode);
        Mirror("ad_impression");
    } catch (...) {
        LogAdImpressionFailure();
    }
}

Task<> Analytics::SendAdImpressionToCloud(float value, std::string currency) {
    try {
        // The co_await stays inside the try, so a request that fails later is logged here, after
        // LogAdPaidEverywhere has already returned.
        co_await CloudManager::Instance()->SendEvent("ad_impression", {{{"value", value}, {"currency", currency}}});
    } catch (...) {
        LogAdImpressionFailure();
    }
}

} // namespace zt
