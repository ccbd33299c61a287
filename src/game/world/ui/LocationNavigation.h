#pragma once

#include "engine/Prelude.h"

namespace zt {

class ISlideable;

// Slides the active location's buttons away while the world map is shown.
class LocationNavigation : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<ISlideable> _navigationPanel;
};

} // namespace zt
