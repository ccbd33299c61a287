#pragma once

#include <memory>

#include "platform/Adverts.h"
#include "platform/Cloud.h"
#include "platform/Consent.h"
#include "platform/Device.h"
#include "platform/Network.h"
#include "platform/PlatformSettings.h"
#include "platform/Reporting.h"
#include "platform/Review.h"
#include "platform/ServiceLine.h"
#include "platform/SignIn.h"
#include "platform/Store.h"

namespace zt {

class IPlatformScreens;

// The platform services of this run of the game.
class Platform {
public:
    static Platform& Get();

    Platform();
    ~Platform();

    IConsent& Consent();
    IAnalytics& Analytics();
    ISocial& Social();
    IRecorder& Recorder();
    ICrashReports& CrashReports();
    ICloud& Cloud();
    ISignIn& SignIn();
    IStore& Store();
    IAdverts& Adverts();
    IAdConsent& AdConsent();
    IReview& Review();
    INetwork& Network();
    IDevice& Device();
    IAndroid& Android();

    // This run's copy of the configuration asset. The services read it as they go, so tests may change it.
    PlatformSettings& Settings();

    // "consent", "analytics", "social", "recorder", "crash-reports", "cloud", "sign-in", "store", "adverts",
    // "ad-consent", "review", "network", "device" or "android"; any other name throws.
    ServiceLine& Line(std::string_view service);
    void SetBehavior(std::string_view service, ServiceBehavior behavior) { Line(service).Behavior = behavior; }
    // For tests that answer in the player's place.
    void SetScreens(std::shared_ptr<IPlatformScreens> screens);

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

} // namespace zt
