#pragma once

#include "engine/Prelude.h"

namespace zt {

class PowerSourceElement;

// How far a turbine is from its next tier.
class TurbineProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void ShowProgress();

    Ref<Slider> m_slider;
    Ref<FilledGraphic> m_sliderFill;
    Ref<Label> m_reaminingRanks;
    Ref<PowerSourceElement> m_turbine;
};

} // namespace zt
