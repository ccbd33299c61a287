#pragma once

#include "engine/Prelude.h"
#include "game/core/Observable.h"

namespace zt {

class Animator;
class Lab;
class Location;
class SpriteRenderer;
class VialCollector;

// Claims the pending vials one at a time, once research has unlocked it.
class AutoVialCollector : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Location* location, Lab* lab);

private:
    void Update() override;

    Ref<VialCollector> _vialCollector;
    Ref<Animator> m_animator;
    Ref<SpriteRenderer> m_bottleLiquid;
    Ref<Label> m_timeLeftLabel;
    float _collectionProgression = 0;
    Observable<bool> m_isUnlocked;
    Ref<Lab> _lab;
};

} // namespace zt
