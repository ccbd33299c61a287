#pragma once

#include "engine/Prelude.h"

namespace zt {

class AnimationSequencer;
class Location;

// Three bars end to end, for the laboratory, the factory and the city: together, the share of the load that is powered.
class PowerMeter : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateTargetPowerLabel();

private:
    void Start() override;
    void LateUpdate() override;
    Task<> FollowLocations();
    void ShowLocation(Location* location);
    void ShowBars();
    void ShowRatio(float ratio);

    Ref<GameObject> m_sliderContainer;
    Ref<FilledGraphic> m_consumerBar;
    Ref<FilledGraphic> m_researchPowerBar;
    Ref<FilledGraphic> _factoryBar;
    // The output fill starts in its first colour.
    std::vector<Color> m_gradient;
    Ref<Graphic> m_powerOutputSliderFill;
    Color m_sweetSpotColor;
    Color m_underloadColor;
    float m_minGlow = 0;
    float m_maxGlow = 0;
    Ref<Label> m_currentPowerLabel;
    Ref<Label> m_targetPowerLevel;
    Ref<AnimationSequencer> m_turbineUpgradeAnimation;
    // None while the location is being changed.
    Ref<Location> _activeLocation;
};

} // namespace zt
