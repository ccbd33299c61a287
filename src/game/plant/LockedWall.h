#pragma once

#include "engine/Prelude.h"

namespace zt {

class Location;

// The wall below the last floor. It says how to get another one.
class LockedWall : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(m_requiredInventionLabel); }
    void Initialize(Location* location);
    void UpdateState();

private:
    Task<> ShowOnceActive(Ref<Location> location);

    Ref<Label> m_requiredInventionLabel;
    Ref<Location> _location;
};

} // namespace zt
