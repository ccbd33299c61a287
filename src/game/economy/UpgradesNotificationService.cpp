/*
 * Relays boost changes to subscribers, who are kept in one event per boost attribute and one per
 * resource. Each switch of active location moves the city state subscription to that location's
 * EnvirometerService, and each city state change is then passed on to the attribute subscribers.
 */
#include "game/economy/UpgradesNotificationService.h"

#include "game/economy/LocationsManager.h"
#include "game/world/envirometer/EnvirometerService.h"

namespace zt {

void UpgradesNotificationService::NotifyBoostAttributeChanged(BoostAttribute attribute) {
    // Find leaves the map unchanged, so a change that nobody subscribed to adds no entry.
    if (Event<>* listeners = _subscribersByBoostAttribute.Find(attribute)) listeners->Raise();
}

void UpgradesNotificationService::NotifyResourceBoostChanged(ZTResourceTypes resource) {
    if (Event<>* listeners = _subscribersByBoostResource.Find(resource)) listeners->Raise();
}

void UpgradesNotificationService::Awake() {
    Singleton::Awake();
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(
        this, &UpgradesNotificationService::OnActiveLocationChanged);
}

void UpgradesNotificationService::OnActiveLocationChanged() {
    // Must come before the reassignment, or the previous location's service would go on calling
    // this object.
    if (_envirometerService) _envirometerService->ClosestCityState.Changed.Unsubscribe(this);
    _envirometerService = LocationsManager::Instance()->GetLocationService<EnvirometerService>();
    if (_envirometerService)
        _envirometerService->ClosestCityState.Changed.Subscribe(this, &UpgradesNotificationService::OnCityStateChanged);
}

// The boosts of reward-tree nodes come and go with the envirometer's balance.
void UpgradesNotificationService::OnCityStateChanged() {
    for (BoostAttribute attribute : _subscribersByBoostAttribute.Keys()) NotifyBoostAttributeChanged(attribute);
}

} // namespace zt
