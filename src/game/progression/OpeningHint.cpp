#include "game/progression/OpeningHint.h"

#include "game/core/GameFeatures.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/economy/GameManager.h"
#include "game/economy/LocationEnums.h"
#include "game/hud/DialogueService.h"

namespace zt {
namespace {

constexpr int LINE_SECONDS = 8;
constexpr double PAUSE_SECONDS = 0.4;

struct LastLine {
    double endsAt = 0;
};

} // namespace

void OpeningHint::Describe(Fields& fields) { FIELDS(_after, _until, _line, _remind, Began); }

void OpeningHint::Start() { StartRoutine(Follow()); }

Task<> OpeningHint::Follow() {
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    for (const std::string& flag : _after) Flag(flag).ChangedWithoutVariables.Subscribe(this, [this] { Begin(true); });
    Begin(_remind);
}

void OpeningHint::Begin(bool speak) {
    auto isUnlocked = [](const std::string& flag) { return Flag(flag).Value(); };
    if (!AllOf(_after, isUnlocked) || isUnlocked(_until)) return;
    if (speak) StartRoutine(Speak());
    Began.Raise();
}

// A line's timer closes the box even if another line is in it by then, so each waits out the one before.
Task<> OpeningHint::Speak() {
    double& freeAt = PerRun<LastLine>().endsAt;
    // Lets a message of the start-up go first.
    co_await Seconds(PAUSE_SECONDS);
    co_await Until([&freeAt] { return Time::Elapsed() >= freeAt && !DialogueService::Instance()->IsShowing(); });
    if (Flag(_until).Value()) co_return;
    freeAt = Time::Elapsed() + LINE_SECONDS + PAUSE_SECONDS;
    DialogueService::Instance()->ShowDialogue(MAIN_LOCATION_ID, nullptr, _line, LINE_SECONDS);
}

Observable<bool>& OpeningHint::Flag(const std::string& name) {
    Observable<bool>* flag = GameManager::Instance()->GameFeatures->FindFlag(name);
    if (!flag) throw Error(ErrorKind::Content, Format("There is no feature flag {0}", name));
    return *flag;
}

} // namespace zt
