/*
 * Declares the HUD counter of consumers, a component that follows the active location.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

class AnimationSequencer;
class ConsumerManager;
class Location;

// The town's consumers against its unlocked plots: "3/15".
class ConsumersField : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnActiveLocationChanged(Location* location);
    void Refresh();

    Ref<Label> m_consumersLabel;
    Ref<AnimationSequencer> m_increaseAnimation;
    // The manager subscribed to, null until a location change binds one.
    Ref<ConsumerManager> _consumerManager;
};

} // namespace zt
