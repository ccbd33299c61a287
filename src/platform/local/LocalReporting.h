/*
 * Gives the game local versions of its reporting services. Three of them share LocalSink, which
 * records a call and appends it to a journal file while the service is reachable; crash metadata
 * goes only to the service line. Each of the three has flags that start false, so reports are
 * dropped until the matching setup calls have been made.
 */
#pragma once

#include "platform/Reporting.h"
#include "platform/local/LocalService.h"

namespace zt {

// A service that writes what it is told to "<its name>.jsonl" in the data folder.
class LocalSink : protected LocalService {
protected:
    using LocalService::LocalService;

    // Late counts as reachable, and Keep then writes at once, without the delay. Under other
    // behaviours the file is left untouched.
    bool IsReachable() const {
        return _line.Behavior == ServiceBehavior::Succeed || _line.Behavior == ServiceBehavior::Late;
    }
    void Keep(const ServiceCall& call);
};

class LocalAnalytics : public IAnalytics, LocalSink {
public:
    explicit LocalAnalytics(LocalContext& context) : LocalSink(context, "analytics") {}

    void CheckAndFixDependencies(const Object* owner, Reply<DependencyStatus> done) override;
    void SetConsent(bool analyticsStorage, bool advertStorage) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetSessionTimeout(double seconds) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

private:
    // Both this and _enabled must be true before an event or user property is kept; either can be
    // withdrawn again.
    bool _storageGranted = false;
    bool _enabled = false;
};

class LocalSocial : public ISocial, LocalSink {
public:
    explicit LocalSocial(LocalContext& context) : LocalSink(context, "social") {}

    void Initialize(const Object* owner, Reply<> done) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override;
    void LogPurchase(double price, const std::string& currency) override;

private:
    // Set only by a successful Initialize and not cleared afterwards.
    bool _initialized = false;
};

class LocalRecorder : public IRecorder, LocalSink {
public:
    explicit LocalRecorder(LocalContext& context) : LocalSink(context, "recorder") {}

    void Setup(const std::string& projectKey) override;
    void StartRecording() override;
    bool IsRecording() const override { return _recording; }
    void SetUserIdentifier(const std::string& id) override;
    void SetGlobalEventProperty(const std::string& name, const std::string& value) override;
    void TrackCustomEvent(const std::string& name, const std::string& properties) override;

private:
    // True when the last Setup had a non-empty key; StartRecording reads it.
    bool _setUp = false;
    // Changed by StartRecording alone, so it stays false if that is called only before Setup.
    bool _recording = false;
};

// No report leaves this device, so the metadata is only remembered for the run.
class LocalCrashReports : public ICrashReports, LocalService {
public:
    explicit LocalCrashReports(LocalContext& context) : LocalService(context, "crash-reports") {}

    void SetUserMetadata(const std::string& key, const std::string& value) override {
        _line.Record({"SetUserMetadata", key, {{"value", value}}});
    }
};

} // namespace zt
