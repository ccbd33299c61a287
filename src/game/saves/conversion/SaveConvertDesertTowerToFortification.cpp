/*
 * Reads the old prestige flag from the raw text, and reworks the saved upgrades so that a claimed
 * ability takes its place.
 */
#include "game/saves/conversion/SaveConvertDesertTowerToFortification.h"

#include <nlohmann/json.hpp>

#include "game/economy/InventionsManager.h"
#include "game/progression/Ability.h"
#include "game/saves/SaveManager.h"
#include "game/saves/conversion/JsonPath.h"
#include "game/saves/conversion/LegacyContent.h"

namespace zt::SaveConvertDesertTowerToFortification {

bool IsPrestigeUnlocked(std::string_view rawFileString) {
    Json root = ParseJson(rawFileString);
    Json* flag = JsonPath::Find(root, "GameFeatures.value.PrestigeUnlocked");
    // A path that is absent at any level counts as locked.
    return flag && Reader(*flag, {.source = "The old save"}, "PrestigeUnlocked").AsBool();
}

void GrantPrestigeAbility(const SaveFile& file) {
    auto upgrades = file.Load<std::vector<std::shared_ptr<IUpgrade>>>(SaveManager::INVENTIONS);
    for (const auto& upgrade : upgrades) {
        if (!upgrade || upgrade->UID() != LegacyContent::SHORTENED_ABILITY) continue;
        Ref<Ability> ability = dynamic_cast<Ability*>(upgrade.get());
        if (ability->Level() < 1) continue;
        // Changes the object that `upgrades` shares, so the registry loaded below receives level
        // 0.
        ability->Load(Ability(ability->UID(), 0));
        break;
    }

    Ref<InventionsManager> registry = InventionsManager::Instance();
    // Must follow the reset and precede the claim, which acts on the upgrades that the registry
    // holds.
    registry->Load(upgrades);
    registry->ClaimUpgrade(&*registry->GetUpgradeByUUID(LegacyContent::PRESTIGE_ABILITY).As<TreeClaimeable>());
    file.Save(SaveManager::INVENTIONS, registry->GetInventionsToSave());
}

} // namespace zt::SaveConvertDesertTowerToFortification
