/*
 * Script commands that fill, upgrade and check the town of the active location, and set its hour.
 * Most reach it through City, which starts the game first, and Zone, which picks one zone from
 * there. The checks throw with what they found, which fails the script's line.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/city/Building.h"
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/PowerPlant.h"
#include "play/Command.h"

namespace zt {
namespace {

ConsumerManager& City(const Line& line) {
    // Launches the game before the managers' instances are asked for.
    line.Game();
    return *LocationsManager::Instance()->ActiveLocation->PowerPlant->ConsumerManager;
}

// Zones count from 1, as on the screen.
BuildingZone& Zone(const Line& line) { return *City(line).TownMap->GetZoneByIndex(ToInt(line.Number(0)) - 1); }

// For nothing, unlocking zones as they are needed.
void AddConsumers(const Line& line) {
    ConsumerManager& city = City(line);
    for (int i = 0; i < line.Number(0); ++i) {
        // With every slot taken, the next locked zone is opened first, so that GetZoneToFill has
        // room to offer.
        if (!city.IsBuildingSlotAvailable()) city.TownMap->GetNextLockedZone()->IsUnlocked.Set(true);
        Ref<BuildingZone> zone = city.TownMap->GetZoneToFill();
        // Stays null without a TYPE, which leaves the kind to GetNextConsumerData.
        Ref<ConsumerPrototype> kind;
        if (line.Has(1)) kind = zone->GetPrototype(line.Enum<ConsumerType>(1));
        city.AddConsumer(city.GetNextConsumerData(kind)->ConsumerPrototype);
    }
    // Clears the city's next consumer, so that none chosen here is left waiting after the command.
    city.SetNextConsumerData(nullptr, nullptr);
}

void UpgradeZone(const Line& line) {
    if (!Zone(line).AttemptZoneUpgrade()) throw Error("the upgrade can't be paid");
}

void ExpectZone(const Line& line) {
    BuildingZone& zone = Zone(line);
    int floors = ToInt(line.Number(2));
    // True for a zone without buildings whatever FLOORS says, so only the count of houses tells
    // there.
    bool areAsTall = AllOf(zone.Buildings, [&](const Ref<Building>& house) { return house->Floors() == floors; });
    if (zone.GetPlotOccupancy().Occupants != line.Number(1) || !areAsTall)
        throw Error(Format("it has {0} houses and level {1}", zone.Buildings.size(), zone.Level.Value()));
}

void ExpectTown(const Line& line) {
    // Stops at the first house that doesn't fit; a town without houses passes.
    for (const Ref<Building>& house : City(line).GetConsumers()) {
        float light = house->GetObject().Find("Windows")->GetComponent<SpriteRenderer>()->color.a;
        bool complains = house->GetObject().Find("Bubble")->IsActiveSelf() && house->IsEmojiShowing(Emojis::LowPower);
        // Lit wants windows at full alpha and no low-power emoji; any other word means dark, with
        // alpha at most 0.1 and the emoji showing. A house at 0.5, halfway through a fade, fails
        // both.
        if (line.Word(0) == "lit" ? light < 1 || complains : light > 0.1f || !complains)
            throw Error(Format("a house's windows are at {0}, {1} the emoji", light, complains ? "with" : "without"));
    }
}

void SetHour(const Line& line) {
    line.Game();
    // A reference, so the assignment below moves the game's own clock.
    int64_t& tick = GameManager::Instance()->CurrentGameTick;
    // Date() drops the time of day, so the hour is set within the current game day and may go
    // back: from 20:00, "set-hour 6" gives 06:00 of that day.
    tick = DateTime(tick).Date().AddHours(line.Number(0)).Ticks();
    // Gives the game time to take up the new hour before the next line checks it.
    line.Game().RunSeconds(0.6);
}

const CommandSet COMMANDS{
    {"set-hour HOUR", SetHour},           {"add-consumers COUNT [TYPE]", AddConsumers},
    {"upgrade-zone ZONE", UpgradeZone},   {"expect-zone ZONE HOUSES FLOORS", ExpectZone},
    {"expect-town lit|dark", ExpectTown},
};

} // namespace
} // namespace zt
