/*
 * Sends activations, events, purchases and ad impressions to the platform's social service. The
 * reports go through Report, which drops them while the service is not initialized and turns an
 * exception into a log entry. A report made too early is not queued for later.
 */
#include "game/core/FacebookService.h"

#include "game/core/ZTLogger.h"
#include "platform/Platform.h"
#include "platform/Reporting.h"

namespace zt {
namespace {

ISocial& Social() { return Platform::Get().Social(); }

// No failure of the service may reach the player.
void Report(const std::string& failureText, const std::function<void()>& send) {
    try {
        if (Social().IsInitialized()) send();
    } catch (...) {
        Error cause = Error::Current();
        ZTLogger::LogExceptionWithoutCallbacks({"Exception", failureText + cause.Message(), cause});
    }
}

} // namespace

void FacebookService::Initialize() {
    auto activate = [] { Report("Failed to report the activation: ", [] { Social().ActivateApp(); }); };
    // A service that is already up gets the activation at once; otherwise the activation is handed
    // over as the callback of its initialization.
    Social().IsInitialized() ? activate() : Social().Initialize(this, activate);
}

void FacebookService::LogEvent(const std::string& eventName, std::optional<float> valueToSum,
                               const EventParameters& parameters) {
    // Capturing by reference works because Report calls the lambda before it returns.
    Report("The social service failed to log " + eventName + ": ",
           [&] { Social().LogAppEvent(eventName, valueToSum, parameters); });
}

void FacebookService::LogPurchase(double localizedPrice, const std::string& isoCurrencyCode) {
    Report("Failed logging a purchase: ", [&] { Social().LogPurchase(localizedPrice, isoCurrencyCode); });
}

void FacebookService::LogAdImpression(float adjustedValue, const std::string& currency) {
    Report("Failed logging ad impression: ", [&] {
        Log::Info(Format("Logging Ad Impression: {0} {1}", adjustedValue, currency));
        Social().LogAppEvent(ISocial::AD_IMPRESSION_EVENT, adjustedValue, {{ISocial::CURRENCY_PARAMETER, currency}});
    });
}

} // namespace zt
