#pragma once

#include "game/city/Building.h"
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/plant/PowerPlant.h"
#include "support/EconomyTest.h"

namespace zt {

// Crank Town's plots with plain numbers: a town hall of 50 W, huts of 100 W from $100, stalls that raise the huts'
// load by a quarter, and zones that cost $1000 to unlock and $500 to upgrade. The twin is a tower of 3, 2 and 4
// storeys.
class CityTest : public EconomyTest {
protected:
    CityTest();
    void BeforeBoot() override;

    static ConsumerManager& City() { return *Here().PowerPlant->ConsumerManager; }
    static BuildingZone& Zone(int id) { return *City().TownMap->GetZoneByIndex(id); }
    // "hut", "stall", "forge" or "generator".
    static Ref<ConsumerPrototype> Kind(const std::string& name) {
        return Assets::Get<ConsumerPrototype>("test-" + name);
    }
    // For nothing.
    static void Build(const std::string& kind, int count = 1);
    // A building that draws nothing and makes that much.
    void BuildGenerator(float watts);
    // A fixture invention or tree node: "kettle", "zoning", "shops".
    static void Claim(const std::string& uid);
    static double Cash() { return Here().GetCurrentMoney().ToDouble(); }
    static double Load() { return City().GetCityLoad().ToDouble(); }
};

} // namespace zt
