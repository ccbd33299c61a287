#pragma once

#include "game/core/Singleton.h"
#include "platform/Service.h"

namespace zt {

// Reports to the social and attribution service, once that has been started.
class FacebookService : public Singleton<FacebookService> {
public:
    void Initialize();

    void LogEvent(const std::string& eventName, std::optional<float> valueToSum = {},
                  const EventParameters& parameters = {});
    void LogPurchase(double localizedPrice, const std::string& isoCurrencyCode);
    void LogAdImpression(float adjustedValue, const std::string& currency);
};

} // namespace zt
