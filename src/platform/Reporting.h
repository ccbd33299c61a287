#pragma once

#include "platform/Service.h"

// The services that the game only reports to.

namespace zt {

ZT_ENUM(DependencyStatus, Available, UnavailableOther);

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void CheckAndFixDependencies(const Object* owner, Reply<DependencyStatus> done) = 0;
    // Nothing is kept until analytics storage is granted and collection is enabled.
    virtual void SetConsent(bool analyticsStorage, bool advertStorage) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(double seconds) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

// The social and attribution service. Nothing is kept until it is initialized.
class ISocial {
public:
    static constexpr char AD_IMPRESSION_EVENT[] = "AdImpression";
    static constexpr char CURRENCY_PARAMETER[] = "currency";

    virtual ~ISocial() = default;

    // Completes even if it failed.
    virtual void Initialize(const Object* owner, Reply<> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    // Throws if the service refuses it.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum = {},
                             const EventParameters& parameters = {}) = 0;
    virtual void LogPurchase(double price, const std::string& currency) = 0;
};

// The session recorder. Nothing is kept unless it is recording.
class IRecorder {
public:
    virtual ~IRecorder() = default;

    virtual void Setup(const std::string& projectKey) = 0;
    virtual void StartRecording() = 0;
    virtual bool IsRecording() const = 0;
    virtual void SetUserIdentifier(const std::string& id) = 0;
    virtual void SetGlobalEventProperty(const std::string& name, const std::string& value) = 0;
    // Throws if the service refuses it.
    virtual void TrackCustomEvent(const std::string& name, const std::string& properties) = 0;
};

class ICrashReports {
public:
    virtual ~ICrashReports() = default;

    virtual void SetUserMetadata(const std::string& key, const std::string& value) = 0;
};

} // namespace zt
