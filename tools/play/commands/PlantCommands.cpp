/*
 * Sets up and checks the turbines, muscles and juice of the active location's plant. The commands
 * for one floor go through TurbineOnFloor, which itself starts from Plant, so a line acts on
 * whichever location is active when it runs.
 */
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/IWorker.h"
#include "game/plant/PowerPlant.h"
#include "play/Command.h"

namespace zt {

namespace {

// Needs an active location. The plant is looked up anew at each call, so a travel between two
// lines is followed.
PowerPlant& Plant(const Line& line) {
    line.Game();
    return *LocationsManager::Instance()->ActiveLocation->PowerPlant;
}

// Floors count from 1, as on the screen.
CrankTurbine& TurbineOnFloor(const Line& line) {
    // Floor 3 is the turbine whose Index is 2, wherever it stands in the list.
    int index = ToInt(line.Number(0)) - 1;
    auto* turbine =
        FindIf(Plant(line).ActiveTurbines, [&](const auto& candidate) { return candidate->Index == index; });
    if (!turbine) throw Error("that floor has no turbine");
    return *turbine->As<CrankTurbine>();
}

void ExpectTurbine(const Line& line) {
    CrankTurbine& turbine = TurbineOnFloor(line);
    if (turbine.Rank.Value() != line.Number(1) || turbine.Tier != line.Number(2))
        throw Error(Format("it has rank {0} and tier {1}", turbine.Rank.Value(), turbine.Tier));
}

void ExpectMuscle(const Line& line) {
    Ref<IWorker> muscle = TurbineOnFloor(line).AssignedMuscle();
    // The test for no muscle comes first, since there is nobody to ask about thirst then.
    std::string state = !muscle ? "none" : muscle->IsThirsty() ? "tired" : "cranking";
    if (state != line.Word(1)) throw Error("it is " + state);
}

const CommandSet COMMANDS{
    {"set-rank FLOOR RANK", [](const Line& line) { TurbineOnFloor(line).Rank.Set(ToInt(line.Number(1))); }},
    {"set-juice BOTTLES", [](const Line& line) { Plant(line).FuelManager->SetStartingFuel(ToInt(line.Number(0))); }},
    {"set-endurance FLOOR SECONDS",
     [](const Line& line) {
         // The floor must have a muscle assigned.
         TurbineOnFloor(line).AssignedMuscle()->SetCurrentEndurance(static_cast<float>(line.Number(1)));
     }},
    {"expect-turbine FLOOR RANK TIER", ExpectTurbine},
    {"expect-muscle FLOOR none|cranking|tired", ExpectMuscle},
};

} // namespace

} // namespace zt
