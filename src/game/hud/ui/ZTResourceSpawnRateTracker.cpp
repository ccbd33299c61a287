/*
 * Writes a spawner's production rate into a field beside the icon of the resource it makes. Start
 * subscribes to the spawner's changes and then draws the current rate itself, since the field
 * would otherwise stay unfilled until the next change.
 */
#include "game/hud/ui/ZTResourceSpawnRateTracker.h"

#include "game/core/CalcUtils.h"
#include "game/economy/BoostSummary.h"
#include "game/economy/ZTResourceSpawnerBase.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/TMPTags.h"
#include "game/hud/ui/FieldWithIcon.h"
#include "game/shop/PurchasedItemsManager.h"

namespace zt {

void ZTResourceSpawnRateTracker::Describe(Fields& fields) { FIELDS(_resourceSpawner, _field, _relatedBoost); }

void ZTResourceSpawnRateTracker::Start() {
    _resourceSpawner->SpawnRateChanged.Subscribe(this, &ZTResourceSpawnRateTracker::ShowRate);
    ShowRate(_resourceSpawner->SpawnRate(), _resourceSpawner->ResourceToSpawn());
}

void ZTResourceSpawnRateTracker::ShowRate(float rate, ZTResourceTypes resourceType) {
    std::string text = Format("{0}/s", CalcUtils::FormatNumber(rate, 1));
    // Boosts are looked up only while the rate is drawn, so a purchase turns the text gold at the
    // next SpawnRateChanged, not by itself.
    if (!PurchasedItemsManager::Instance()->GetOwnedBoostSummaries(_relatedBoost).BoostEntries.empty())
        text = TMPTags::GetMaterialPresetTag(text, TMPTags::LANA_STRONG_GOLD_PRESET);
    _field->Initialize(ZTResourcesManager::Instance()->GetZTResourceByType(resourceType)->Icon, text);
}

} // namespace zt
