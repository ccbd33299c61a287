/*
 * Starts the analytics service and sends it named events. Initialize asks for a dependency check,
 * and its callback configures the service and sets the flag that Send and MarkCohort test; until
 * then events are dropped, not queued. The event helpers meet in Send, which can also copy the
 * event's name to the session recorder. Advert payments and Facebook events go round Send and its
 * flag.
 */
#include "game/core/Analytics.h"

#include "engine/storage/Preferences.h"
#include "game/core/FacebookService.h"
#include "game/core/ZTLogger.h"
#include "game/saves/cloud/CloudManager.h"
#include "platform/Adverts.h"
#include "platform/Platform.h"
#include "platform/Reporting.h"

namespace zt {
namespace {

constexpr double SESSION_TIMEOUT_SECONDS = 30 * 60;

// Call it only from a catch block, because Error::Current() describes the exception being handled.
void LogAdImpressionFailure() {
    ZTLogger::LogExceptionWithoutCallbacks(
        Error("The ad impression failed to reach the cloud service: " + Error::Current().ToString()));
}

} // namespace

Analytics::Analytics() : dependencyStatus(DependencyStatus::UnavailableOther) {}

void Analytics::Initialize() {
    Platform::Get().Analytics().CheckAndFixDependencies(
        this, [this](DependencyStatus status) { OnDependenciesChecked(status); });
}

// After a failed check the flag stays unset, so Send goes on dropping events.
void Analytics::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (dependencyStatus != DependencyStatus::Available) {
        return ZTLogger::LogExceptionWithoutCallbacks(
            Error(Format("Could not resolve the analytics dependencies: {0}", status)));
    }
    IAnalytics& service = Platform::Get().Analytics();
    service.SetConsent(/*analyticsStorage=*/true, /*advertStorage=*/true);
    service.SetCollectionEnabled(true);
    service.SetSessionTimeout(SESSION_TIMEOUT_SECONDS);
    // Set last, so that no event goes out before consent, collection and the session timeout are
    // configured.
    m_analyticsInitialized = true;
}

// The instance is tested too, because the static methods can be called before the singleton
// exists.
bool Analytics::IsInitialized() {
    Ref<Analytics> analytics = Instance();
    return analytics && analytics->m_analyticsInitialized;
}

void Analytics::Send(const std::string& name, const EventParameters& parameters, const std::string& mirrorName) {
    if (!IsInitialized()) return;
    Platform::Get().Analytics().LogEvent(name, parameters);
    if (!mirrorName.empty()) Mirror(mirrorName);
}

// Exceptions end here as a warning, so trouble with the recorder can't break the caller.
void Analytics::Mirror(const std::string& name) {
    try {
        if (IRecorder& recorder = Platform::Get().Recorder(); recorder.IsRecording())
            recorder.TrackCustomEvent(name, "test");
    } catch (...) {
        Log::Warning("Failed to log the recorder event: " + Error::Current().ToString());
    }
}

void Analytics::LogEvent(const std::string& name) { Send(name, {}, name); }

void Analytics::LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) {
    Send(name, {{parameterName, parameterValue}}, name);
}

void Analytics::LogEvent(const std::string& name, const EventParameters& parameters) { Send(name, parameters, name); }

// The recorder isn't given the parameters, so the invention's name becomes part of the mirrored
// event name.
void Analytics::LogInventonClaimed(const std::string& inventionName) {
    Send("invention_claimed", {{"invention_name", inventionName}}, "Invention: " + inventionName);
}

void Analytics::LogAbilityClaimed(const std::string& abilityName) {
    Send("ability_claimed", {{"ability_name", abilityName}}, "Ability: " + abilityName);
}

void Analytics::LogFeatureUnlock(const std::string& featureName) {
    Send("feature_unlocked", {{"feature_name", featureName}}, featureName);
}

void Analytics::LogNeighborhoodUnlock(int id) { Send("neighborhood_unlocked", {{"id", id}}, ""); }

void Analytics::LogFortification(const std::string& fortifiedId, int level) {
    Send("fortification", {{"id", fortifiedId}, {"level", level}}, "Fortification");
}

// Sets the user property on every call, but sends the exposure event once per stored key. For the
// experiment "shop" the property is "exp_shop" and the key "exposed:exp_shop". The key leaves out
// the variant, so a player who changes groups gets a new property value but no second exposure.
void Analytics::MarkCohort(bool isInCohort, const std::string& experimentId) {
    // Without this return, Send would drop the exposure, yet the key would be stored and the event
    // never sent.
    if (!IsInitialized()) return Log::Warning("The analytics service is not initialized");
    std::string property = "exp_" + experimentId;
    std::string variant = isInCohort ? "Variant" : "Control";
    Platform::Get().Analytics().SetUserProperty(property, variant);

    std::string exposedKey = "exposed:" + property;
    if (Preferences::HasKey(exposedKey)) return;
    Send("experiment_exposure", {{"experiment_id", experimentId}, {"variant", variant}}, "");
    Preferences::SetInt(exposedKey, 1);
    Preferences::Save();
}

void Analytics::LogFacebookEvent(const std::string& eventName, std::optional<float> valueToSum,
                                 const EventParameters& parameters) {
    if (auto social = FacebookService::Instance()) social->LogEvent(eventName, valueToSum, parameters);
}

// Micros are millionths of the currency unit: 2,500,000 becomes 2.5. The cloud request runs as a
// routine, so Facebook and the recorder don't wait for its answer.
void Analytics::LogAdPaidEverywhere(const AdValue& adValue) {
    try {
        float value = static_cast<float>(adValue.Micros) / 1'000'000;
        Instance()->StartRoutine(Instance()->SendAdImpressionToCloud(value, adValue.CurrencyCode));
        FacebookService::Instance()->LogAdImpression(value, adValue.CurrencyCode);
        Mirror("ad_impression");
    } catch (...) {
        LogAdImpressionFailure();
    }
}

// The currency is taken by value, because the routine can outlive the caller's AdValue. It needs
// its own catch: an exception after the first suspension can't reach the one in
// LogAdPaidEverywhere.
Task<> Analytics::SendAdImpressionToCloud(float value, std::string currency) {
    try {
        co_await CloudManager::Instance()->SendEvent("ad_impression", {{{"value", value}, {"currency", currency}}});
    } catch (...) {
        LogAdImpressionFailure();
    }
}

} // namespace zt
