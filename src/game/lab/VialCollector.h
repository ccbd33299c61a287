#pragma once

#include "engine/Prelude.h"
#include "game/core/Observable.h"

namespace zt {

class Lab;
class Location;
class SpriteRenderer;
struct LabSavedProperties;

// Fills one vial at a time from the laboratory's power, and holds the full ones until they are claimed as research.
class VialCollector : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Location* location, Lab* lab);
    void Load(const LabSavedProperties& saved);
    void PrestigeReset();

    BigDouble MaxVials() const { return m_maxVials.Value(); }
    BigDouble GetCurrentVials() const { return m_currentVials; }
    float GetVialProgression() const { return m_vialProgression; }
    // Vials per real second.
    float GetWorldTimeGenerationRate() const;
    BigDouble GetUnconstrainedIdleVialsToAdd(TimeSpan worldTimeSpan) const;

    // Never more than are pending.
    void Collect(BigDouble amountToAttempt);
    void OnClaim() { Collect(m_currentVials); }
    // What does not fit is lost.
    void ApplyProgression(BigDouble vialsToAdd);

    void SetMaxVials();
    void UpdateState();

private:
    void Update() override;

    Ref<Label> m_vialsCounterLabel;
    Ref<Button> m_claimButton;
    Ref<SpriteRenderer> m_vialLiquid;
    BigDouble m_currentVials;
    float m_vialProgression = 0;
    Observable<BigDouble> m_maxVials;
    Ref<Lab> _lab;
    Ref<Location> _location;
};

} // namespace zt
