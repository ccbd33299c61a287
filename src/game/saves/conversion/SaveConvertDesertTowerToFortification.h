#pragma once

#include "engine/storage/SaveFile.h"

// 0.5 to 0.5.10: prestige, which was a feature flag, is now unlocked by an ability.
namespace zt::SaveConvertDesertTowerToFortification {

bool IsPrestigeUnlocked(std::string_view rawFileString);
// Claims the ability through the upgrade registry, and writes the registry's upgrades to the file.
void GrantPrestigeAbility(const SaveFile& file);

} // namespace zt::SaveConvertDesertTowerToFortification
