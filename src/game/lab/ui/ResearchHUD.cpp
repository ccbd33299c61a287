/*
 * Shows the research points of whichever location is active, and registers itself as the target of
 * flying vials and research.
 */
#include "game/lab/ui/ResearchHUD.h"

#include "game/core/RewardType.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/ResourceCollectorManager.h"

namespace zt {

void ResearchHUD::Start() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    locations->ActiveLocationChanged.Subscribe(this, &ResearchHUD::Follow);
    // The event may have been raised before this subscription, so a location that is already
    // active is followed at once.
    if (locations->ActiveLocation) Follow(locations->ActiveLocation);
    ResourceCollectorManager::Instance()->SetResourceTarget(RewardType::Vials, this);
    ResourceCollectorManager::Instance()->SetResourceTarget(ZTResourceTypes::Research, this);
}

void ResearchHUD::Follow(Location* location) {
    // Otherwise points earned in the previous location would keep triggering redraws here.
    if (_location) _location->ResearchPointsChanged.Unsubscribe(this);
    _location = location;
    location->ResearchPointsChanged.Subscribe(this, &ResearchHUD::ShowPoints);
    ShowPoints();
}

void ResearchHUD::ShowPoints() { m_resarchPointsLabel->SetText(_location->ResearchPoints().ToString()); }

} // namespace zt
