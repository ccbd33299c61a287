/*
 * Turns a reward into an icon and into a flight of icons towards the HUD. Both methods split the
 * same way: an item reward uses the item, a resource reward uses the resource, and other types are
 * looked up by the type alone.
 */
#include "game/progression/RewardPresentation.h"

#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/progression/config/MilestonePrototype.h"

namespace zt {

RewardPresentation RewardPresentation::Of(const MilestonePrototype& milestone) {
    // Positional: the order must match the declared fields type, resource, item, amount.
    return {milestone.RewardType, milestone.ZTResource, milestone.InventoryItemReward, milestone.RewardAmount};
}

Sprite RewardPresentation::Icon() const {
    if (type == RewardType::InventoryItem) return item->Icon;
    if (type == RewardType::ZTResource) return resource->Icon;
    const RewardUISettings* settings = GameManager::Instance()->UISettings->GetRewardUIsettings(type);
    // A type without settings gets an empty sprite instead of a null dereference.
    return settings ? settings->Sprite : Sprite();
}

void RewardPresentation::FlyFrom(GameObject* spawner) const {
    Ref<ResourceCollectorManager> collector = ResourceCollectorManager::Instance();
    if (type == RewardType::InventoryItem) {
        collector->CollectItem(spawner, item, ItemCount());
    } else if (type == RewardType::ZTResource) {
        collector->CollectResource(spawner, resource, amount);
    } else {
        collector->CollectResource(spawner, type, amount);
    }
}

int RewardPresentation::ItemCount() const { return ToInt(amount.ToDouble()); }

} // namespace zt
