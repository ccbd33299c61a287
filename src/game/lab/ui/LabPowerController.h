#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"

namespace zt {

class Location;

// The panel that shows the laboratory's power use and fill rate.
class LabPowerController : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Location* location);

private:
    void Update() override;
    void OnResearchPowerClaimed();

    Ref<Slider> m_powerSlider;
    Ref<Label> m_powerUsageLabel;
    Ref<Label> _fillRateLabel;
    Tween m_researchPowerClaimedSequence;
    Ref<Location> _location;
};

} // namespace zt
