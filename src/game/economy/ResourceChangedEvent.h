#pragma once

#include "engine/Prelude.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

// An event whose listeners are isolated: one that fails is logged, and the rest still hear of the change.
class ResourceChangedEvent {
public:
    template <class Owner, class Listener>
    SubscriptionId Subscribe(Owner* owner, Listener listener) const {
        auto single = std::make_shared<Inner>();
        single->Subscribe(owner, listener);
        return SubscribeIsolated(owner, std::move(single));
    }
    void Unsubscribe(const Object* owner) const { _listeners.Unsubscribe(owner); }
    void Unsubscribe(SubscriptionId id) const { _listeners.Unsubscribe(id); }
    void Raise(const ZTResourceChangedArgs& args) const { _listeners.Raise(args); }

private:
    using Inner = Event<ZTResourceChangedArgs>;
    SubscriptionId SubscribeIsolated(const Object* owner, std::shared_ptr<Inner> single) const;

    Inner _listeners;
};

} // namespace zt
