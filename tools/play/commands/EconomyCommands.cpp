/*
 * Script commands for resources, upgrades, travel and the camera. ActiveLocation starts the game
 * and looks the location up afresh at each call, which matters after a journey. Resource and power
 * amounts are parsed as BigDouble, not as plain numbers, and the expect commands share
 * ExpectBetween.
 */
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/TreeClaimeable.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"
#include "play/Command.h"

namespace zt {
namespace {

Location& ActiveLocation(const Line& line) {
    line.Game();
    return *LocationsManager::Instance()->ActiveLocation;
}

// Both ends are included. The limits are always arguments 1 and 2, so a command that uses this
// needs exactly one argument before them: "expect-camera x -5 5" passes for x from -5 to 5.
void ExpectBetween(const Line& line, BigDouble value) {
    if (!(value >= BigDouble::Parse(line.Word(1)) && value <= BigDouble::Parse(line.Word(2))))
        throw Error(Format("it is {0}", value.ToDouble()));
}

void Grant(const Line& line) {
    ActiveLocation(line).ChangeResource(line.Enum<ZTResourceTypes>(0), BigDouble::Parse(line.Word(1)));
}

void ExpectResource(const Line& line) {
    Location& location = ActiveLocation(line);
    auto type = line.Enum<ZTResourceTypes>(0);
    // Unclaimed prestige is read from its own value on the location; the other types come from the
    // balance.
    bool isUnclaimed = type == ZTResourceTypes::UnclaimedPrestige;
    ExpectBetween(line, isUnclaimed ? location.UnclaimedPrestigePoints.Value() : location.GetBalance(type));
}

void ExpectPower(const Line& line) {
    ExpectBetween(line, ActiveLocation(line).CurrentPower.GetPowerByType(line.Enum<PowerConsumerType>(0)));
}

void Claim(const Line& line) {
    Location& location = ActiveLocation(line);
    Ref<InventionsManager> registry = InventionsManager::Instance();
    Ref<IUpgrade> upgrade = registry->GetUpgradeByUUID(line.Word(0));
    // Checked before the casts below, which need an upgrade to work on.
    if (!upgrade) throw Error("no upgrade has that UID");
    // A tree node is claimed without a location; any other upgrade is claimed as a local one, for
    // the active location's asset.
    if (auto node = upgrade.As<TreeClaimeable>()) return registry->ClaimUpgrade(node);
    registry->ClaimUpgrade(upgrade.As<ILocalUpgrade>(), location.LocationAsset);
}

void Travel(const Line& line) {
    line.Game();
    Ref<LocationAsset> destination = Assets::Get<LocationAsset>(line.Word(0));
    // This is only a request. The game must keep running until the view has switched, and a
    // refusal shows only in the active location not being the destination.
    InteractionController::Instance()->InvokeRequestMoveToLocation(destination);
    while (GameViewManager::Instance()->IsSwitchingView()) line.Game().RunSeconds(0.1);
    if (ActiveLocation(line).ID() != destination->ID) throw Error("the location refused");
}

void ExpectCamera(const Line& line) {
    line.Game();
    Vec2 position = InteractionController::Instance()->CurrentPosition();
    // Any word but "x" reads y.
    ExpectBetween(line, line.Word(0) == "x" ? position.x : position.y);
}

const CommandSet COMMANDS{
    {"grant RESOURCE AMOUNT", Grant},
    {"set-cash AMOUNT", [](const Line& line) { ActiveLocation(line).LoadMoney(BigDouble::Parse(line.Word(0))); }},
    {"claim-upgrade UID", Claim},
    {"travel LOCATION", Travel},
    {"expect-resource RESOURCE LEAST MOST", ExpectResource},
    {"expect-power City|Lab|Factory|Surplus LEAST MOST", ExpectPower},
    {"expect-camera x|y LEAST MOST", ExpectCamera},
};

} // namespace

} // namespace zt
