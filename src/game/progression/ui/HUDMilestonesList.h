/*
 * Declares the HUD component that holds one badge item and refills it as the pending milestones
 * change.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

class HUDMilestoneListItem;
class MilestonePrototype;

// Shows the first pending milestone in the HUD.
class HUDMilestonesList : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> Initialize();
    void ActivateIfUnlocked();
    void OnPendingMilestonesChanged(const std::vector<Ref<MilestonePrototype>>& pending);

    Prefab _listItemPrefab;
    Ref<GameObject> _milestonesListTransform;

    // Null until Start creates it, then reused for whichever milestone is shown.
    Ref<HUDMilestoneListItem> _item;
};

} // namespace zt
