/*
 * Gives each listener a handler that catches and logs what it throws, so raising the event goes on
 * to the next one.
 */
#include "game/economy/ResourceChangedEvent.h"

#include "engine/assets/TypeRegistry.h"
#include "game/core/ZTLogger.h"

namespace zt {

SubscriptionId ResourceChangedEvent::SubscribeIsolated(const Object* owner, std::shared_ptr<Inner> single) const {
    // Looked up at subscription, so logging needs no access to the owner later. A null owner is
    // logged as Object.
    const std::type_info* ownerType = owner ? &typeid(*owner) : &typeid(Object);
    return _listeners.Subscribe(owner, [single, ownerType](const ZTResourceChangedArgs& args) {
        try {
            single->Raise(args);
        } catch (...) {
            ZTLogger::LogNonFatalException("ResourceChanged listener threw: " + ClassName(*ownerType),
                                           Error::Current());
        }
    });
}

} // namespace zt
