#include "player/Staff.h"

#include "game/economy/Location.h"
#include "game/economy/LocationEnums.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/Scientist.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/config/ScientistPrototype.h"
#include "player/Wish.h"

namespace zt::Staff {

namespace {

// The laboratory is served first, so a weak plant would have nothing left to sell.
constexpr double LARGEST_SHARE_OF_POWER = 0.4;

bool IsRivalAtWork(const Scientist& scientist) {
    auto isRival = [](const Scientist* one) {
        return one->ID() == ScientistManager::VARNOCK_UID || one->ID() == ScientistManager::MORVIK_UID;
    };
    return isRival(&scientist) && AnyOf(ScientistManager::Instance()->GetActiveScientists(Here().ID()), isRival);
}

// The salesman's appliances sell only where the plant has power to spare, and the genius's turbines help only where
// it has none, so the two quarrel over a town that needs one of them.
bool IsShortOfPower() { return Here().CurrentPower.Total() < Here().RuntimeLoad().Total() * 2; }

// The main town has the most households to sell appliances to, so the salesman works there whenever it is played.
void BringTheSalesmanHome(ScientistManager& roster) {
    Ref<Scientist> salesman = roster.GetScientistByID(ScientistManager::MORVIK_UID);
    if (Here().ID() != MAIN_LOCATION_ID || !salesman || !salesman->IsHired() || IsShortOfPower()) return;
    Ref<Scientist> genius = roster.GetScientistByID(ScientistManager::VARNOCK_UID);
    if (genius && genius->IsActive() && genius->IsInLocation(Here().ID()))
        roster.PauseScientist(genius.Get(), Here().ID());
    if (salesman->IsInLocation(Here().ID())) return;
    if (salesman->IsActive()) roster.PauseScientist(salesman.Get(), salesman->CurrentLocationID());
    roster.TransferScientist(salesman.Get(), &Here());
}

} // namespace

bool HasRoomFor(const Scientist& scientist) {
    const LabPowerData& lab = Here().Lab->LabManager->LabPower.Value();
    BigDouble draw = BigDouble::Min(lab.PowerUsage + scientist.Prototype()->BasePowerPerSecond, lab.MaxPower);
    return draw <= Here().CurrentPower.Total() * LARGEST_SHARE_OF_POWER;
}

void Arrange() {
    Ref<ScientistManager> roster = ScientistManager::Instance();
    const int here = Here().ID();
    BringTheSalesmanHome(*roster);
    if (roster->IsVarnockMorvikFightActive(here)) {
        const char* loser = IsShortOfPower() ? ScientistManager::MORVIK_UID : ScientistManager::VARNOCK_UID;
        roster->PauseScientist(roster->GetScientistByID(loser), here);
    }
    for (const auto& [uid, scientist] : roster->ScientistByUID) {
        if (!scientist->IsHired() || scientist->IsActive() || IsRivalAtWork(*scientist) || !HasRoomFor(*scientist))
            continue;
        if (!scientist->IsInLocation(here) && roster->GetActiveScientists(here).empty())
            roster->TransferScientist(scientist.get(), &Here());
        if (scientist->IsInLocation(here)) return roster->ResumeScientist(scientist.get(), &Here());
    }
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
