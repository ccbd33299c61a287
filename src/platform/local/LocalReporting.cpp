/*
 * Takes the reports of the analytics, social and recorder services and appends them to journal
 * files. Setup calls go to the service line and may set flags, and the reporting calls check those
 * flags before they reach Keep. Keep records the call and, when the service is reachable, writes
 * it to that service's own file. A report made before its flags are set is dropped, not queued.
 */
#include "platform/local/LocalReporting.h"

#include "engine/Log.h"
#include "platform/local/EventJournal.h"

namespace zt {

void LocalSink::Keep(const ServiceCall& call) {
    _line.Record(call);
    // An unreachable service still has its calls recorded on the line, but nothing reaches the
    // file.
    if (!IsReachable()) return;
    std::string path = fmt::format("{}/{}.jsonl", _context.DataFolder, _line.Name());
    if (!AppendToJournal(path, _context.Settings.JournalMaxBytes, call)) Log::Warning("Could not write to " + path);
}

void LocalAnalytics::CheckAndFixDependencies(const Object* owner, Reply<DependencyStatus> done) {
    done = WhileAlive(owner, done);
    _line.Request(
        {"CheckAndFixDependencies"}, [=] { done(DependencyStatus::Available); },
        [=] { done(DependencyStatus::UnavailableOther); });
}

void LocalAnalytics::SetConsent(bool analyticsStorage, bool advertStorage) {
    _line.Record({"SetConsent", "", {{"analytics", int64_t(analyticsStorage)}, {"adverts", int64_t(advertStorage)}}});
    // Only the analytics choice affects reporting here; the advert choice is just recorded.
    _storageGranted = analyticsStorage;
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    _line.Record({"SetCollectionEnabled", "", {{"enabled", int64_t(enabled)}}});
    _enabled = enabled;
}

void LocalAnalytics::SetSessionTimeout(double seconds) {
    _line.Record({"SetSessionTimeout", "", {{"seconds", seconds}}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (_storageGranted && _enabled) Keep({"SetUserProperty", name, {{"value", value}}});
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (_storageGranted && _enabled) Keep({"LogEvent", name, parameters});
}

void LocalSocial::Initialize(const Object* owner, Reply<> done) {
    done = WhileAlive(owner, done);
    auto succeed = [=, this] {
        _initialized = true;
        done();
    };
    // A refusal calls done as well but leaves _initialized false, so callers have to ask
    // IsInitialized for the outcome.
    _line.Request({"Initialize"}, succeed, done);
}

void LocalSocial::ActivateApp() {
    if (_initialized) Keep({"ActivateApp"});
}

void LocalSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const EventParameters& parameters) {
    if (!_initialized) return;
    ServiceCall call{"LogAppEvent", name, parameters};
    if (valueToSum) call.Parameters.push_back({"valueToSum", double(*valueToSum)});
    Keep(call);
    // Comes after Keep, so the call is recorded even when this throws.
    ThrowIfRefused();
}

void LocalSocial::LogPurchase(double price, const std::string& currency) {
    if (_initialized) Keep({"LogPurchase", "", {{"price", price}, {CURRENCY_PARAMETER, currency}}});
}

void LocalRecorder::Setup(const std::string& projectKey) {
    _line.Record({"Setup"});
    _setUp = !projectKey.empty();
}

void LocalRecorder::StartRecording() {
    _line.Record({"StartRecording"});
    // Decided at this moment: Setup must have been given a non-empty key beforehand, and a later
    // Setup neither starts nor stops the recording.
    _recording = _setUp && IsReachable();
}

void LocalRecorder::SetUserIdentifier(const std::string& id) {
    if (_recording) Keep({"SetUserIdentifier", id});
}

void LocalRecorder::SetGlobalEventProperty(const std::string& name, const std::string& value) {
    if (_recording) Keep({"SetGlobalEventProperty", name, {{"value", value}}});
}

void LocalRecorder::TrackCustomEvent(const std::string& name, const std::string& properties) {
    if (!_recording) return;
    Keep({"TrackCustomEvent", name, {{"properties", properties}}});
    ThrowIfRefused();
}

} // namespace zt
