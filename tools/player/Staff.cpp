#include "player/Staff.h"

#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Scientist.h"
#include "game/lab/ScientistManager.h"
#include "player/Wish.h"

namespace zt::Staff {

void Arrange() {
    Ref<ScientistManager> roster = ScientistManager::Instance();
    const int here = Here().ID();
    for (const auto& [uid, scientist] : roster->ScientistByUID) {
        if (!scientist->IsHired()) continue;
        if (!scientist->IsActive()) {
            if (!scientist->IsInLocation(here) && roster->GetActiveScientists(here).empty())
                roster->TransferScientist(scientist.get(), &Here());
            if (scientist->IsInLocation(here)) roster->ResumeScientist(scientist.get(), &Here());
        }
    }
    if (roster->IsVarnockMorvikFightActive(here))
        roster->PauseScientist(roster->GetScientistByID(ScientistManager::MORVIK_UID), here);
}

void PrepareToLeaveFor(const LocationAsset& destination) {
    Ref<ScientistManager> roster = ScientistManager::Instance();
    std::vector<Ref<Scientist>> staff = roster->GetActiveScientists(Here().ID());
    auto canBeFetched = [&](const auto& entry) { return entry.second->IsHired() && !entry.second->IsActive(); };
    if (staff.empty() || !roster->GetActiveScientists(destination.ID).empty() ||
        AnyOf(roster->ScientistByUID, canBeFetched))
        return;
    StableSortBy(staff, [](const Scientist* scientist) { return scientist->MaxPower(); });
    roster->PauseScientist(staff.front(), Here().ID());
}

} // namespace zt::Staff
