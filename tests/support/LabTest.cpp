/*
 * Prepares a laboratory with simple numbers and gives the tests short ways to hire scientists,
 * dress them and claim upgrades. The numbers are written into the loaded assets before the first
 * scene, at every launch, so a restarted game has them too. Most helpers act on the active
 * location or on the game's single managers, so they work only once the game has booted.
 */
#include "support/LabTest.h"

#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/lab/config/LabConfig.h"
#include "game/lab/config/ScientistConfig.h"

namespace zt {

namespace {

// Each garment tests one limit on who may wear it: the apron a location, the gown one character,
// the shorts a character type. The coat has none beyond the shared types.
constexpr char ITEMS[] = R"({ "$type": "InventoryItemPrototype", "$labels": ["Inventory"], "Icon": "icons/star",
  "SupportedCharacterTypes": "Scientist Muscle", "$items": [
  { "$id": "test-coat", "UID": "coat", "Name": "Coat",
    "Boosts": [{ "BoostAttribute": "MaxResearchPower", "BoostOperation": "Multiply", "BaseFloatAmount": 2 }] },
  { "$id": "test-apron", "UID": "apron", "Name": "Apron", "ExclusiveToLocations": ["test-twin"] },
  { "$id": "test-gown", "UID": "gown", "Name": "Gown", "ExclusiveToCharacters": ["pellin"] },
  { "$id": "test-shorts", "UID": "shorts", "Name": "Shorts", "SupportedCharacterTypes": "Muscle" },
  { "$id": "test-tray", "UID": "tray", "Name": "Tray", "ItemType": "Accessory", "Icon": "icons/gift",
    "Boosts": [{ "BoostAttribute": "VialCapacity", "BaseFloatAmount": 5 },
               { "BoostedResourceTarget": "MachniopolisGreenProduct", "BaseFloatAmount": 1 }] }
] })";

// Half a vial a second for each level.
constexpr char COLLECTOR[] = R"({ "$type": "AbilityPrototype", "$id": "test-collector", "$labels": ["AbilityTrees"],
  "UID": "collector", "Sprite": "icons/star", "Parents": [], "UpgradeType": "AutoVialCollector", "BenefitPerLevel": 0.5 })";

} // namespace

void LabTest::BeforeBoot() {
    // The economy's content comes first, because the apron refers to its twin location.
    EconomyTest::BeforeBoot();
    for (const char* content : {ITEMS, COLLECTOR}) Assets::LoadText(content);
    Town()->LabConfig->StartingLabResearchPower = 2500;
    Town()->LabConfig->StartingMaxVials = 10;

    Ref<ScientistConfig> config = Assets::Get<ScientistConfig>("scientist-config");
    config->UpgradeCostPowerBase = 2;
    config->MaxPowerLevelMultiplier = 0.5f;
    for (ScientistPrototype* scientist : config->ScientistPrototypes) {
        // Any one scientist fits within the 2500 W limit, but no two do: Dudez and another already
        // ask for 3000 W.
        scientist->BasePowerPerSecond = scientist->UID == ScientistManager::DUDEZ_UID ? 1000 : 2000;
        scientist->FirstUpgradeCost = 3;
        scientist->MaxLevel = 12;
        scientist->BaseReward = 2;
        scientist->RewardLevelMultiplier = 0.25f;
    }
}

Scientist& LabTest::Staff(const std::string& assetId) {
    // Takes the asset's id and looks the scientist up by the UID stored in that asset. The result
    // is dereferenced unchecked, so the scientist must be on the roster.
    return *Roster().GetScientistByID(Assets::Get<ScientistPrototype>(assetId)->UID);
}

Scientist& LabTest::Hire(const std::string& assetId) {
    Roster().HireScientist(&Staff(assetId), &Here());
    return Staff(assetId);
}

InventoryItem LabTest::Wear(const std::string& itemId, ICharacter& wearer) {
    // Each call creates another item, even for the same prototype.
    InventoryItem item = InventoryItem::CreateItem(Item(itemId));
    item.AssignItem(&wearer);
    return item;
}

UIMenu& LabTest::Menu(MenuType type) { return *UIManager::Instance()->GetMenuByType(type); }

std::vector<std::string> LabTest::ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (GameObject* child : parent.Children()) names.push_back(child->Name());
    return names;
}

void LabTest::Claim(const std::string& uid, int levels) {
    // Takes the UID, such as "collector", not the asset id "test-collector" that `Staff` and
    // `Item` would expect. The levels go to the active location.
    Registry().ClaimUpgrade(Upgrade(uid), Here().LocationAsset, levels);
}

} // namespace zt
