#pragma once

namespace zt {

class GameObject;

// Where the icons of a collected reward fly to. Implemented by components.
class IResourceCollector {
public:
    virtual ~IResourceCollector() = default;

    virtual GameObject* Destination() const = 0;
    // As the icons set off.
    virtual void OnResourceCollection() = 0;
};

} // namespace zt
