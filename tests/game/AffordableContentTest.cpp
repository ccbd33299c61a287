#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Scientist.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/config/ScientistPrototype.h"
#include "game/progression/Ability.h"
#include "game/progression/config/TreeClaimeablePrototype.h"
#include "support/GameTest.h"

namespace zt {
namespace {

// How far an endless upgrade is priced: beyond any that weeks of play reach.
constexpr int ENDLESS_LEVELS = 120;

using AffordableContentTest = GameTest;

bool IsPayable(BigDouble price) { return price.IsFinite() && price > 0; }

// Every level that the content sells has a price that some balance can reach, up to the last one: a price that
// overflows or a list that runs out would leave the rest of a long game with nothing to buy.
TEST_F(AffordableContentTest, EveryLevelUpToTheLastHasAPriceThatCanBePaid) {
    for (const Ref<IUpgrade>& upgrade : InventionsManager::Instance()->Upgrades) {
        Ref<Invention> invention = upgrade.As<Invention>();
        if (!invention) continue;
        for (const InventionSettingsByLocation& entry : invention->Prototype()->InventionSettingsByLocations) {
            const LocationAsset* location = entry.LocationAsset.Get();
            const int last = invention->HasMaxLevel(location) ? invention->GetMaxLevel(location) : ENDLESS_LEVELS;
            for (int level = -1; level < last; ++level) {
                invention->Downgrade(location, level);
                ASSERT_TRUE(IsPayable(invention->GetCost(location).Amount))
                    << invention->UID() << " at " << location->AssetId() << ", level " << level + 1;
            }
        }
    }

    for (const Ref<Ability>& ability : InventionsManager::Instance()->Abilities) {
        const TreeClaimeablePrototype& prototype = *ability->Prototype();
        const int last = prototype.HasMaxLevel ? prototype.MaxLevel : ENDLESS_LEVELS;
        for (int level = -1; level < last; ++level) {
            ASSERT_TRUE(IsPayable(prototype.GetCost(level).Amount)) << prototype.UID << ", level " << level + 1;
        }
    }

    ASSERT_FALSE(ScientistManager::Instance()->ScientistByUID.empty());
    for (const auto& [uid, scientist] : ScientistManager::Instance()->ScientistByUID) {
        for (int level = 1; level < scientist->Prototype()->MaxLevel; ++level) {
            scientist->GetSavedProperties()->Level = level;
            ASSERT_TRUE(IsPayable(scientist->GetUpgradeCost().Amount)) << scientist->Name() << ", level " << level;
        }
    }
}

} // namespace
} // namespace zt
