#pragma once

#include "engine/Prelude.h"
#include "game/core/RewardType.h"

namespace zt {

class InventoryItemPrototype;
class MilestonePrototype;
class ZTResource;

// How the reward of a milestone or a tree node is shown. Nothing here grants it.
struct RewardPresentation {
    static RewardPresentation Of(const MilestonePrototype& milestone);

    Sprite Icon() const;
    // Flies its icons from there to the field that holds it.
    void FlyFrom(GameObject* spawner) const;
    int ItemCount() const;

    RewardType type;
    // Each for its own reward type.
    Ref<ZTResource> resource;
    Ref<InventoryItemPrototype> item;
    BigDouble amount;
};

} // namespace zt
