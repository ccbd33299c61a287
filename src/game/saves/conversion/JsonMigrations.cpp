/*
 * Brings an old save up to date one version at a time by editing its JSON tree. UpgradeJson finds
 * the migration that starts at the stored version, runs it and goes on from its target version
 * until none is registered. Each Up changes the root in place and ends by writing its target
 * version through SetVersion. Missing roots and locations are added with emplace, which leaves an
 * entry that is already there as it is.
 */
#include "game/saves/conversion/JsonMigrations.h"

#include <nlohmann/json.hpp>

#include "base/Guid.h"
#include "game/saves/SaveManager.h"
#include "game/saves/conversion/ES3TypeRewriter.h"
#include "game/saves/conversion/JsonPath.h"
#include "game/saves/conversion/LegacyContent.h"

namespace zt {
namespace {

using JsonPath::Find;
using JsonPath::FindObject;
using JsonPath::ObjectsIn;
using JsonPath::TextAt;

constexpr char INVENTIONS[] = "Inventions.value";
constexpr char LOCATIONS[] = "LocationManager.value.Locations";

// The members are merged over the type name, so a "__type" among them would replace the one built
// here.
Json Typed(std::string_view fullName, const Json& members) {
    Json object = {{"__type", ES3TypeRewriter::ToFqn(fullName)}};
    object.update(members);
    return object;
}

// The level goes under the key "0": a level of 1 gives {"0": 1}.
Json ClaimedInvention(const Json& uid, int level) {
    return Typed("Assets.Scripts.Tree.Invention", {{"UID", uid}, {"_claimedLocationsLevels", {{"0", level}}}});
}

void AddMissingRoot(Json& root, const char* key, std::string_view fullName, const Json& members) {
    root.emplace(key, Json{{"value", Typed(fullName, members)}});
}

// Adds nothing when the save has no Locations object; the parent is not created.
void AddMissingLocation(Json& root, const char* name, std::string_view fullName) {
    if (Json* locations = FindObject(root, LOCATIONS)) {
        locations->emplace(name, Typed(fullName, {{"_progress", 0}, {"_powerPlantSavedProperties", Json::object()}}));
    }
}

// The unclaimed entry is left in the save. It is the version written at the end of
// Migrate_04_to_05 that keeps a later upgrade from adding the points again.
void ClaimChristmasPrestigePoints(Json& root) {
    Json* unclaimed = Find(root, "ChristmasIslandUnclaimedPrestigePoints");
    if (!unclaimed || !unclaimed->is_number() || *unclaimed <= 0) return;
    double points = unclaimed->get<double>();
    // Yields the stored entry if there is one, otherwise the new empty object.
    Json& claimed = root.emplace("ClaimedPrestigePoints", Json::object()).first.value();
    if (!claimed.is_object()) return;
    Json& value = claimed["value"];
    // With 3 points unclaimed, a missing value becomes 3 and a stored 10 becomes 13. A value of
    // any other kind is kept.
    if (value.is_null() || value.is_number()) value = (value.is_null() ? 0 : value.get<double>()) + points;
}

// Sets a positive Level of the shortened ability back to 0 and adds the prestige ability at level
// 1 if the list lacks it, whether or not the shortened one was there.
void SeparatePrestigeAbility(Json& root) {
    bool hasPrestigeAbility = false;
    for (Json* upgrade : ObjectsIn(root, INVENTIONS)) {
        std::string uid = TextAt(*upgrade, "UID");
        Json* level = Find(*upgrade, "Level");
        if (uid == LegacyContent::SHORTENED_ABILITY && level && level->is_number() && *level > 0) *level = 0;
        hasPrestigeAbility |= uid == LegacyContent::PRESTIGE_ABILITY;
    }
    // The append waits until the loop is over, because push_back may move the elements that the
    // loop's pointers refer to.
    Json* upgrades = Find(root, INVENTIONS);
    if (upgrades && upgrades->is_array() && !hasPrestigeAbility) {
        upgrades->push_back(ClaimedInvention(LegacyContent::PRESTIGE_ABILITY, 1));
    }
}

void IdentifyWorkers(Json& root) {
    Json* locations = FindObject(root, LOCATIONS);
    if (!locations) return;
    for (Json& location : *locations) {
        for (Json* worker : ObjectsIn(location, "PowerPlantSavedProperties.WorkersSavedProperties.Workers")) {
            // The lookup creates a missing UID as null, so missing, null and empty ones all get a
            // new id, while an existing id is kept.
            Json& uid = (*worker)["UID"];
            if (uid.is_null() || uid == "") uid = NewGuid(Chance());
        }
    }
}

// Turns an unlocked purchase into single inventory items: skins of {A, 3} and {B, 1} add four.
// Each gets a new GUID that serves as both its key and its InstanceGUID, and starts with no
// assigned character. Unless IsUnlocked is exactly true, the inventory stays as it was.
void MigrateSkins(Json& purchased, Json& inventory, const std::string& unlockableId,
                  const std::vector<std::pair<std::string, int>>& skins) {
    Json* isUnlocked = Find(purchased, "PremiumUnlockablesByID." + unlockableId + ".IsUnlocked");
    if (!isUnlocked || *isUnlocked != true) return;
    for (const auto& [prototype, count] : skins) {
        for (int i = 0; i < count; ++i) {
            std::string guid = NewGuid(Chance());
            inventory[guid] =
                Typed("Assets.Scripts.Inventory.InventoryItemSavedProperties",
                      {{"InstanceGUID", guid}, {"PrototypeUID", prototype}, {"AssignedCharacterID", nullptr}});
        }
    }
}

using Migrations = std::map<std::string, std::shared_ptr<const IJsonMigration>>;

// Each migration is keyed by its own FromVersion, so the order of the template arguments does not
// matter. Two with the same FromVersion would leave only one in the map.
template <class... Migration>
Migrations ByFromVersion() {
    return {{Migration().FromVersion(), std::make_shared<Migration>()}...};
}

} // namespace

Json& Migrate_03_to_04::Up(Json& root) const {
    for (Json* entry : ObjectsIn(root, "HistoricalStats.value.PrestigeHistory")) entry->emplace("LocationID", 0);
    for (Json* upgrade : ObjectsIn(root, INVENTIONS)) {
        // The whole entry is replaced: only its UID carries over, and its level starts at 0.
        if (Contains(TextAt(*upgrade, "__type"), ".Tree.Ability")) *upgrade = ClaimedInvention((*upgrade)["UID"], 0);
    }
    for (Json* scientist : ObjectsIn(root, "ScientistManager.value.Scientists")) {
        scientist->emplace("CurrentLocationID", 0);
    }
    return Migrate_06_to_07::SetVersion(root, ToVersion());
}

Json& Migrate_04_to_05::Up(Json& root) const {
    AddMissingRoot(root, "AdsManager", "Assets.Scripts.Services.Ads.AdsManagerSavedProperties",
                   {{"_interstitialsShown", 0}, {"_rewardedShown", 0}});
    AddMissingLocation(root, "DesertTower", "Assets.Scripts.Locations.DesertTowerSavedProperties");
    ClaimChristmasPrestigePoints(root);
    return Migrate_06_to_07::SetVersion(root, ToVersion());
}

Json& Migrate_05_to_06::Up(Json& root) const {
    SeparatePrestigeAbility(root);
    // Migrate_06_to_07 puts the converted skins into this InventoryItems object and skips them if
    // it is absent.
    AddMissingRoot(root, "InventoryManager", "Assets.Scripts.Inventory.InventoryManagerSavedProperties",
                   {{"InventoryItems", Json::object()}});
    AddMissingRoot(root, "ShopManager", "Assets.Scripts.Shop.ShopManagerSavedProperties", {{"_offers", Json::array()}});
    IdentifyWorkers(root);
    AddMissingRoot(root, "MilestonesManager", "Assets.Scripts.Milestones.MilestonesManagerSavedProperties",
                   {{"_claimedMilestonesByLocation", Json::object()}});
    return Migrate_06_to_07::SetVersion(root, ToVersion());
}

Json& Migrate_06_to_07::Up(Json& root) const {
    AddMissingLocation(root, "Zizuzurarav", "Assets.Scripts.Locations.ZizuzuraravSavedProperties");
    Json* purchased = FindObject(root, "PurchasedItems.value");
    Json* inventory = FindObject(root, "InventoryManager.value.InventoryItems");
    // Both objects are needed, one to read the unlocks from and one to receive the items.
    if (purchased && inventory) {
        for (const auto& pack : LegacyContent::SKIN_PACKS) {
            MigrateSkins(*purchased, *inventory, pack.UnlockableUID,
                         {{pack.WorkerSkinUID, pack.WORKER_SKINS}, {pack.SingleSkinUID, 1}});
        }
        MigrateSkins(*purchased, *inventory, "SCIENTIST_SKINS_UNLOCKABLE_ID", {});
    }
    return SetVersion(root, ToVersion());
}

// Shared by all four migrations. A missing or non-object version entry becomes an object first,
// and an existing object keeps its other members. UpgradeJson reads the version back from
// "GameVersion.value", so GAME_VERSION has to name that same root.
Json& Migrate_06_to_07::SetVersion(Json& root, const std::string& to) {
    Json& version = root[SaveManager::GAME_VERSION];
    if (!version.is_object()) version = Json::object();
    version["value"] = to;
    return root;
}

std::string SaveUpgrader::UpgradeJson(const std::string& raw) {
    static const Migrations byFrom =
        ByFromVersion<Migrate_03_to_04, Migrate_04_to_05, Migrate_05_to_06, Migrate_06_to_07>();

    Json root = ParseJson(raw);
    if (!root.is_object()) throw Error(ErrorKind::Format, "A save is a JSON object");
    Json* stored = Find(root, "GameVersion.value");
    // A save without a version, or with a null one, starts at the first migration's end of the
    // chain as 0.3.00.
    std::string version = stored && !stored->is_null() ? TextAt(*stored, "") : "0.3.00";
    // Versions are matched as exact text, so each ToVersion must equal the next FromVersion for
    // the chain to go on. A version that no migration starts from skips the loop, and its save is
    // only parsed and written out again.
    for (auto next = byFrom.find(version); next != byFrom.end(); next = byFrom.find(next->second->ToVersion())) {
        next->second->Up(root);
    }
    return WriteJson(root);
}

std::string SaveUpgrader::UpgradeOnDisk() {
    SaveFile file = SaveManager::MainFile();
    std::string raw = file.LoadRaw();
    std::string upgraded = UpgradeJson(raw);
    // This compares text, not content: a save laid out differently from WriteJson's output is
    // written back even if no migration ran.
    if (upgraded != raw) file.SaveRaw(upgraded);
    return upgraded;
}

} // namespace zt
