#pragma once

#include "game/plant/CrankEnergyManager.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/WorkersManager.h"
#include "support/EconomyTest.h"

namespace zt {

// The game with a plant of plain numbers: five slots whose first level costs 11, bottles at 10 with room for 6, and
// muscles that crank for 20 seconds on one.
class PlantTest : public EconomyTest {
protected:
    void BeforeBoot() override;

    static PowerPlant& Plant() { return *Here().PowerPlant; }
    static CrankEnergyManager& Juice() { return *Plant().FuelManager.As<CrankEnergyManager>(); }
    static WorkersManager& Workers() { return *WorkersManager::Instance(); }
    // By its slot.
    static CrankTurbine& Turbine(int index = 0);
    static IWorker& Hire(int index = 0);
    // A fixture invention, or tree node.
    static void Claim(const std::string& uid, int levels = 1);
    // Digs and buys floors until there are so many.
    void BuildTurbines(int count);
    static std::string TextOf(Component& holder, std::string_view path);
};

} // namespace zt
