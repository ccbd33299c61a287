/*
 * Draws the powered share of the active location's load as bars laid end to end, beside labels for
 * the current power and the load. FollowLocations waits for the first location before it
 * subscribes to later changes. ShowLocation then moves the load subscription from the old location
 * to the new one and keeps the location that LateUpdate reads. LateUpdate redraws the bars, the
 * glow and the current power, while the load label is rewritten only when the load or the location
 * changes.
 */
#include "game/hud/ui/PowerMeter.h"

#include "engine/tween/AnimationSequencer.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/PowerSourceElement.h"

namespace zt {

void PowerMeter::Describe(Fields& fields) {
    FIELDS(m_sliderContainer, m_consumerBar, m_researchPowerBar, _factoryBar, m_gradient, m_powerOutputSliderFill,
           m_sweetSpotColor, m_underloadColor, m_minGlow, m_maxGlow, m_currentPowerLabel, m_targetPowerLevel,
           m_turbineUpgradeAnimation);
}

void PowerMeter::Start() { StartRoutine(FollowLocations()); }

Task<> PowerMeter::FollowLocations() {
    auto locations = LocationsManager::Instance();
    ShowLocation(co_await locations->GetActiveLocationAsync());
    locations->ActiveLocationChanged.Subscribe(this, &PowerMeter::ShowLocation);
    locations->ActiveLocationChanging.Subscribe(this, [this] { ShowLocation(nullptr); });
    PowerSourceElement::TurbineUpgradedWhileActive.Subscribe(this, [this] { m_turbineUpgradeAnimation->Play(); });
    m_powerOutputSliderFill->SetColor(At(m_gradient, 0));
}

void PowerMeter::ShowLocation(Location* location) {
    // Without this, a location that is no longer shown would go on rewriting the label.
    if (_activeLocation) _activeLocation->RuntimeLoadChanged.Unsubscribe(this);
    _activeLocation = location;
    // With no location, LateUpdate returns early, so the bars and labels keep their last state
    // until the next one arrives.
    if (!location) return;
    location->RuntimeLoadChanged.Subscribe(this, &PowerMeter::UpdateTargetPowerLabel);
    UpdateTargetPowerLabel();
}

void PowerMeter::UpdateTargetPowerLabel() {
    m_targetPowerLevel->SetText(_activeLocation->RuntimeLoad().ToString() + "W");
}

void PowerMeter::LateUpdate() {
    if (!_activeLocation) return;
    ShowBars();
    ShowRatio(_activeLocation->GetPowerRatio(false));
    m_currentPowerLabel->SetText(_activeLocation->CurrentPower.ToString() + "W");
}

void PowerMeter::ShowBars() {
    BigDouble load = _activeLocation->RuntimeLoad().Total();
    auto fill = [&](FilledGraphic& bar, PowerConsumerType type) {
        bar.SetFillAmount((_activeLocation->CurrentPower.GetPowerByType(type) / load).ToFloat());
        return bar.FillAmount();
    };
    // The laboratory's bar stays where the scene put it; the others line up behind it on the city's row.
    float width = m_sliderContainer->Size().x;
    // Each bar starts where the fills before it end. With a width of 400, a load of 200 and powers
    // of 50 for the laboratory and 100 for the factory, the fills are 0.25 and 0.5, so the factory
    // starts at 100 and the city at 300.
    float labFill = fill(*m_researchPowerBar, PowerConsumerType::Lab);
    float factoryFill = fill(*_factoryBar, PowerConsumerType::Factory);
    GameObject& city = m_consumerBar->GetObject();
    _factoryBar->GetObject().SetAnchoredPosition({labFill * width, city.AnchoredPosition().y});
    fill(*m_consumerBar, PowerConsumerType::City);
    city.SetAnchoredPosition({(labFill + factoryFill) * width, city.AnchoredPosition().y});
}

void PowerMeter::ShowRatio(float ratio) {
    bool isUnderloaded = ratio < 1;
    m_powerOutputSliderFill->SetColor(isUnderloaded ? m_underloadColor : m_sweetSpotColor);
    Material& material = m_consumerBar->GetMaterial();
    material.SetFloat("_Glow", isUnderloaded ? m_minGlow : m_maxGlow);
    // At a ratio of 0.75 the frequency is 0.75 and the percentage 0.25. From 1 upwards the
    // frequency keeps its last value.
    if (isUnderloaded) material.SetFloat("_FlickerFreq", ratio);
    material.SetFloat("_FlickerPercent", 1 - ratio);
}

} // namespace zt
