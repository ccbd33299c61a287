#pragma once

#include "engine/Prelude.h"
#include "game/core/VariableChangedEventArgs.h"

namespace zt {

class AnimationSequencer;
class Location;

// Must start before the first location becomes active.
class RevenuePerSecondField : public Component {
public:
    void Describe(Fields& fields) override;

    // From the revenue per tick.
    static std::string GetText(BigDouble revenueRate);

private:
    void Start() override;
    void OnActiveLocationChanged(Location* location);
    void OnRevenuePerTickChanged(const VariableChangedEventArgs<BigDouble>& change);

    Ref<Label> m_revenuePerSecondLabel;
    Ref<AnimationSequencer> m_increaseAnimation;
    Ref<Location> _activeArea;
};

} // namespace zt
