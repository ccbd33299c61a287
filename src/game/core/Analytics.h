#pragma once

#include "game/core/Singleton.h"
#include "platform/Service.h"

namespace zt {

struct AdValue;
enum class DependencyStatus;

// The one door to the analytics service. Events before it has started, or without consent, are dropped.
class Analytics : public Singleton<Analytics> {
public:
    Analytics();

    void Initialize();

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    // LogEvent("prestige", {{"final_points", 2.5}, {"level", int64_t{3}}})
    static void LogEvent(const std::string& name, const EventParameters& parameters);
    static void LogInventonClaimed(const std::string& inventionName);
    static void LogAbilityClaimed(const std::string& abilityName);
    static void LogFeatureUnlock(const std::string& featureName);
    static void LogNeighborhoodUnlock(int id);
    static void LogFortification(const std::string& fortifiedId, int level);
    static void MarkCohort(bool isInCohort, const std::string& experimentId);

    // These two go to other services, so they don't need the analytics consent.
    static void LogAdPaidEverywhere(const AdValue& adValue);
    static void LogFacebookEvent(const std::string& eventName, std::optional<float> valueToSum = {},
                                 const EventParameters& parameters = {});

private:
    static bool IsInitialized();
    // An empty mirror name keeps the event from the session recorder.
    static void Send(const std::string& name, const EventParameters& parameters, const std::string& mirrorName);
    static void Mirror(const std::string& name);
    Task<> SendAdImpressionToCloud(float value, std::string currency);
    void OnDependenciesChecked(DependencyStatus status);

    DependencyStatus dependencyStatus;
    bool m_analyticsInitialized = false;
};

} // namespace zt
