#include "game/progression/OpeningHint.h"

#include "engine/PerRun.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/core/GameFeatures.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationEnums.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/DialogueService.h"
#include "game/hud/ui/SideNotification.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/IWorkersManager.h"
#include "game/plant/PowerPlant.h"
#include "game/world/GameViewManager.h"

namespace zt {
namespace {

constexpr int LINE_SECONDS = 8;
constexpr double PAUSE_SECONDS = 0.4;
constexpr double ADVICE_POLL_SECONDS = 0.25;

struct LastLine {
    double endsAt = 0;
};

// The step whose line a tap on a task asks for, and the one card of what to aim for.
struct StepUnderWay {
    Ref<OpeningHint> step;
    Ref<GameObject> aim;
};

using AdviceTest = bool (*)(const Location&);

// What the lines of the opening ask the player to do, by the names that the scene gives them.
const std::map<std::string, AdviceTest, std::less<>>& AdviceTests() {
    static const std::map<std::string, AdviceTest, std::less<>> tests{
        {"MuscleHired",
         [](const Location& location) {
             return !location.PowerPlant->WorkerManager->GetWorkersByLocation(location.ID()).empty();
         }},
        // Beyond the house that the town starts with.
        {"CustomerBuilt",
         [](const Location& location) { return location.PowerPlant->ConsumerManager->GetConsumers().size() > 1; }},
        {"JuiceInStock", [](const Location& location) { return location.PowerPlant->FuelManager->GetFuel() >= 1; }},
        {"ZoneUnlocked",
         [](const Location& location) {
             const ConsumerManager& city = *location.PowerPlant->ConsumerManager;
             return city.TownMap && city.TownMap->GetUnlockedZones() > 1;
         }},
    };
    return tests;
}

} // namespace

void OpeningHint::Describe(Fields& fields) {
    FIELDS(_after, _until, _line, _done, _aim, _aimCard, _aimPlace, _remind, _pause, Began);
}

void OpeningHint::Start() {
    if (!_done.empty() && !AdviceTests().contains(_done))
        throw Error(ErrorKind::Content, Format("There is no test of advice named {0}", _done));
    StartRoutine(Follow());
}

void OpeningHint::OnDestroy() { HideAim(); }

void OpeningHint::SayAgain() {
    Ref<OpeningHint> step = PerRun<StepUnderWay>().step;
    if (!step || !step->IsUnderWay() || step->IsAdviceDone()) return;
    DialogueService::Instance()->ShowDialogue(MAIN_LOCATION_ID, nullptr, step->_line, LINE_SECONDS);
}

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
    if (!_done.empty()) StartRoutine(WatchAdvice());
    if (!_aim.empty()) StartRoutine(FollowView());
    Begin(_remind);
}

bool OpeningHint::IsUnderWay() const {
    auto isUnlocked = [](const std::string& flag) { return Flag(flag).Value(); };
    return AllOf(_after, isUnlocked) && !isUnlocked(_until);
}

bool OpeningHint::IsAdviceDone() const {
    if (_done.empty()) return false;
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    return location && location->PowerPlant && AdviceTests().find(_done)->second(*location);
}

void OpeningHint::Begin(bool speak) {
    if (!IsUnderWay()) return;
    if (!IsInOpeningsLocation()) {
        _owed = _owed || speak;
        return;
    }
    PerRun<StepUnderWay>().step = this;
    ShowAim();
    if (speak) StartRoutine(Speak());
    Began.Raise();
}

// A line's timer closes the box even if another line is in it by then, so each waits out the one before. It waits for
// the card of what was just claimed to be gone too, which would push the box down over the world, or stand over it in a
// menu; on its way out it would still stand over the box sliding in.
Task<> OpeningHint::Speak() {
    double& freeAt = PerRun<LastLine>().endsAt;
    // Lets a message of the start-up go first.
    co_await Seconds(_pause);
    co_await Until([&freeAt] {
        Ref<SideNotification> card = SideNotification::Instance();
        return Time::Elapsed() >= freeAt && !DialogueService::Instance()->IsShowing() && !(card && card->Place());
    });
    if (Flag(_until).Value() || IsAdviceDone()) co_return;
    if (!IsInOpeningsLocation()) {
        _owed = true;
        co_return;
    }
    freeAt = Time::Elapsed() + LINE_SECONDS + PAUSE_SECONDS;
    DialogueService::Instance()->ShowDialogue(MAIN_LOCATION_ID, nullptr, _line, LINE_SECONDS);
}

Task<> OpeningHint::End() {
    _owed = false;
    HideAim();
    if (PerRun<StepUnderWay>().step.Get() == this) PerRun<StepUnderWay>().step = nullptr;
    // A line handed to the box opens early in the next frame.
    co_await NextFrame();
    DialogueService::Instance()->HideDialogue(_line);
}

Task<> OpeningHint::WatchAdvice() {
    while (true) {
        co_await Seconds(ADVICE_POLL_SECONDS);
        if (IsUnderWay() && IsAdviceDone()) DialogueService::Instance()->HideDialogue(_line);
    }
}

// The card leaves the layout in the laboratory, so that lines that speak below the tasks come no lower there.
Task<> OpeningHint::FollowView() {
    Ref<GameViewManager> views = GameViewManager::Instance();
    co_await views->Initialized;
    views->LocalTransitionStarted.Subscribe(this, [this](LocalView view) { SeeView(view); });
    views->TransitionLocationStarted.Subscribe(this, [this] { SeeView(LocalView::Plant); });
    SeeView(views->CurrentLocalView());
}

void OpeningHint::SeeView(LocalView view) {
    _isInPlantView = view == LocalView::Plant;
    if (_shownAim) _shownAim->SetActive(_isInPlantView);
}

void OpeningHint::ShowAim() {
    Ref<GameObject>& card = PerRun<StepUnderWay>().aim;
    if (card && card == _shownAim) return;
    if (card) card->Destroy();
    card = nullptr;
    if (_aim.empty() || !_aimPlace) return;
    card = _shownAim = _aimCard.Instantiate(_aimPlace);
    _shownAim->SetActive(_isInPlantView);
    if (Ref<GameObject> words = card->Find("Aim")) words->GetComponent<Label>()->SetText(_aim);
}

void OpeningHint::HideAim() {
    if (!_shownAim) return;
    std::exchange(_shownAim, nullptr)->Destroy();
    PerRun<StepUnderWay>().aim = nullptr;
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
