#pragma once

#include "engine/Prelude.h"

namespace zt {

class Location;
class Scientist;
class ScientistPrototype;

// The figure of one scientist at its bench. Its object also carries a sprite renderer and an animator.
class ScientistArea : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Location* location);
    void UpdateState();
    bool ShouldShow() const;

    Ref<ScientistPrototype> AssignedScientist;

private:
    void SetFightState();

    // Dudez waits in the first laboratory to be hired, and always runs the Christmas workshop.
    bool _isAppearingWhenInactive = false;
    Ref<Scientist> _scientist;
    Ref<Location> _location;
};

} // namespace zt
