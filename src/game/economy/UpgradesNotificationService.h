#pragma once

#include "game/core/Singleton.h"
#include "game/economy/Boost.h"

namespace zt {

class EnvirometerService;

// Boosted quantities are computed on demand; whoever shows or caches one hears here that a source has changed.
class UpgradesNotificationService : public Singleton<UpgradesNotificationService> {
public:
    template <class Owner, class Listener>
    SubscriptionId SubscribeToBoostAttribute(BoostAttribute attribute, Owner* owner, Listener listener) {
        return _subscribersByBoostAttribute[attribute].Subscribe(owner, listener);
    }
    template <class Owner, class Listener>
    SubscriptionId SubscribeToResourceBoost(ZTResourceTypes resource, Owner* owner, Listener listener) {
        return _subscribersByBoostResource[resource].Subscribe(owner, listener);
    }
    // Ends the owner's oldest subscription to that attribute or resource, so one that subscribed twice still hears.
    void UnsubscribeFromBoostAttribute(BoostAttribute attribute, const Object* owner) {
        _subscribersByBoostAttribute[attribute].UnsubscribeFirst(owner);
    }
    void UnsubscribeFromBoostAttribute(ZTResourceTypes resource, const Object* owner) {
        _subscribersByBoostResource[resource].UnsubscribeFirst(owner);
    }

    void NotifyBoostAttributeChanged(BoostAttribute attribute);
    void NotifyResourceBoostChanged(ZTResourceTypes resource);

private:
    void Awake() override;
    void OnActiveLocationChanged();
    void OnCityStateChanged();

    OrderedMap<BoostAttribute, Event<>> _subscribersByBoostAttribute;
    OrderedMap<ZTResourceTypes, Event<>> _subscribersByBoostResource;
    Ref<EnvirometerService> _envirometerService;
};

} // namespace zt
