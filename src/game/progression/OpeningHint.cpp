#include "game/progression/OpeningHint.h"

#include "game/core/GameFeatures.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/economy/GameManager.h"
#include "game/hud/DialogueService.h"

namespace zt {

void OpeningHint::Describe(Fields& fields) { FIELDS(_after, _until, _line, _remind, Began); }

void OpeningHint::Start() { StartRoutine(Follow()); }

Task<> OpeningHint::Follow() {
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    if (_after.empty() || Flag(_after).Value()) {
        Begin(_remind);
    } else {
        Flag(_after).ChangedWithoutVariables.Subscribe(this, [this] { Begin(true); });
    }
}

void OpeningHint::Begin(bool speak) {
    if (Flag(_until).Value()) return;
    if (speak) DialogueService::Instance()->TryShowBasicMessage(_line);
    Began.Raise();
}

Observable<bool>& OpeningHint::Flag(const std::string& name) {
    Observable<bool>* flag = GameManager::Instance()->GameFeatures->FindFlag(name);
    if (!flag) throw Error(ErrorKind::Content, Format("There is no feature flag {0}", name));
    return *flag;
}

} // namespace zt
