#pragma once

#include "engine/Prelude.h"
#include "game/hud/IResourceCollector.h"

namespace zt {

class AnimationSequencer;
class Location;

// The active location's cash, and the place that collected coins fly to.
class MoneyField : public Component, public IResourceCollector {
public:
    void Describe(Fields& fields) override;
    GameObject* Destination() const override { return _collectPoint; }
    void OnResourceCollection() override;

private:
    void Start() override;
    void OnActiveLocationChanged(Location* location);
    void OnMoneyChanged();
    void ShowMoney();

    Ref<Label> m_moneyLabel;
    Ref<AnimationSequencer> m_increaseAnimation;
    Ref<GameObject> _collectPoint;
    Ref<Location> _location;
};

} // namespace zt
