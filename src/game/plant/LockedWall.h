#pragma once

#include "engine/Prelude.h"

namespace zt {

class Location;

// The wall below the last floor. It says how to get another one, but not while a floor is waiting to be bought: that
// research is done by then, and the floor's own board says what comes next.
class LockedWall : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(m_requiredInventionLabel, _sign); }
    void Initialize(Location* location);
    void UpdateState();

private:
    Task<> ShowOnceActive(Ref<Location> location);
    void Update() override;

    Ref<Label> m_requiredInventionLabel;
    // Optional: what shows the label, hidden while a floor waits.
    Ref<GameObject> _sign;
    Ref<Location> _location;
    bool _isComplete = false;
};

} // namespace zt
