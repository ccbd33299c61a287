#include "game/progression/OpeningHint.h"

#include "game/core/GameFeatures.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationEnums.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/DialogueService.h"

namespace zt {
namespace {

constexpr int LINE_SECONDS = 8;
constexpr double PAUSE_SECONDS = 0.4;

struct LastLine {
    double endsAt = 0;
};

} // namespace

void OpeningHint::Describe(Fields& fields) { FIELDS(_after, _until, _line, _remind, _pause, Began); }

void OpeningHint::Start() { StartRoutine(Follow()); }

Task<> OpeningHint::Follow() {
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    for (const std::string& flag : _after) Flag(flag).ChangedWithoutVariables.Subscribe(this, [this] { Begin(true); });
    Flag(_until).ChangedWithoutVariables.Subscribe(this, [this] { StartRoutine(End()); });
    Ref<LocationsManager> locations = LocationsManager::Instance();
    locations->ActiveLocationChanged.Subscribe(this, [this] {
        if (IsInOpeningsLocation()) Begin(std::exchange(_owed, false) || _remind);
    });
    // The line is about the town that the player is leaving.
    locations->ActiveLocationChanging.Subscribe(this, [this] { DialogueService::Instance()->HideDialogue(_line); });
    Begin(_remind);
}

void OpeningHint::Begin(bool speak) {
    auto isUnlocked = [](const std::string& flag) { return Flag(flag).Value(); };
    if (!AllOf(_after, isUnlocked) || isUnlocked(_until)) return;
    if (!IsInOpeningsLocation()) {
        _owed = _owed || speak;
        return;
    }
    if (speak) StartRoutine(Speak());
    Began.Raise();
}

// A line's timer closes the box even if another line is in it by then, so each waits out the one before.
Task<> OpeningHint::Speak() {
    double& freeAt = PerRun<LastLine>().endsAt;
    // Lets a message of the start-up go first.
    co_await Seconds(_pause);
    co_await Until([&freeAt] { return Time::Elapsed() >= freeAt && !DialogueService::Instance()->IsShowing(); });
    if (Flag(_until).Value()) co_return;
    if (!IsInOpeningsLocation()) {
        _owed = true;
        co_return;
    }
    freeAt = Time::Elapsed() + LINE_SECONDS + PAUSE_SECONDS;
    DialogueService::Instance()->ShowDialogue(MAIN_LOCATION_ID, nullptr, _line, LINE_SECONDS);
}

Task<> OpeningHint::End() {
    _owed = false;
    // A line handed to the box opens early in the next frame.
    co_await NextFrame();
    DialogueService::Instance()->HideDialogue(_line);
}

bool OpeningHint::IsInOpeningsLocation() {
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    return location && location->ID() == MAIN_LOCATION_ID;
}

Observable<bool>& OpeningHint::Flag(const std::string& name) {
    Observable<bool>* flag = GameManager::Instance()->GameFeatures->FindFlag(name);
    if (!flag) throw Error(ErrorKind::Content, Format("There is no feature flag {0}", name));
    return *flag;
}

} // namespace zt
