/*
 * Makes a goals menu the target for the rewards of its resource while it is open, and scrolls its
 * tree on opening. Open and Close work out the same reward type from the resource, so a pair of
 * calls needs the same menu and resource.
 */
#include "game/world/ui/GoalsMenuOpening.h"

#include "game/economy/config/ZTResource.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/progression/ui/SnapTreeScrollView.h"

namespace zt {

void GoalsMenuOpening::Open(IResourceCollector& menu, const ZTResource& tracked, SnapTreeScrollView& scrollView,
                            float fill, bool isTwoSided) {
    ResourceCollectorManager::Instance()->SetResourceTarget(ZTResource::ResourceTypeToReward(tracked.ResourceType),
                                                            &menu);
    // Set before the scroll is triggered, so that it starts with this opening's fill.
    scrollView.SetProgress(fill, isTwoSided);
    scrollView.TriggerAutoScroll();
}

void GoalsMenuOpening::Close(IResourceCollector& menu, const ZTResource& tracked) {
    ResourceCollectorManager::Instance()->RemoveSourceTarget(ZTResource::ResourceTypeToReward(tracked.ResourceType),
                                                             &menu);
}

} // namespace zt
