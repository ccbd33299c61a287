#pragma once

#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "support/GameTest.h"

namespace zt {

// The game with three more locations, copies of Crank Town, and a few upgrades whose numbers the tests rely on.
class EconomyTest : public GameTest {
protected:
    static constexpr int TWIN_ID = 70;

    void BeforeBoot() override;

    static GameManager& Game() { return *GameManager::Instance(); }
    static LocationsManager& Locations() { return *LocationsManager::Instance(); }
    static InventionsManager& Registry() { return *InventionsManager::Instance(); }
    static Location& Here() { return *Locations().ActiveLocation; }
    static Ref<LocationAsset> Town() { return Assets::Get<LocationAsset>("crank-town"); }
    static Ref<LocationAsset> Twin() { return Assets::Get<LocationAsset>("test-twin"); }
    static Ref<LocationAsset> Festival() { return Assets::Get<LocationAsset>("test-festival"); }
    template <class T = Invention>
    static Ref<T> Upgrade(const std::string& uid) {
        return Registry().GetUpgradeByUUID(uid).As<T>();
    }

    // Loads a location without the world map's flight.
    void Enter(LocationAsset* location);
    static void SkipDays(double days) { Time::SetWallClock(Time::Now().AddDays(days)); }
};

} // namespace zt
