#pragma once

#include <typeinfo>

#include "engine/Prelude.h"

namespace zt {

class Location;

// A component that is made from a template when its location loads, and destroyed when it unloads.
class ILocationService {
public:
    virtual ~ILocationService() = default;
    // The type that LocationsManager::GetLocationService finds it under.
    virtual const std::type_info& Key() const = 0;
    // Called before the location becomes the active one.
    virtual void Initialize(Location* location) = 0;
    virtual Ref<GameObject> ObjectToDestroy() = 0;
};

} // namespace zt
