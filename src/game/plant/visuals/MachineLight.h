#pragma once

#include "engine/Prelude.h"

namespace zt {

class Light2D;
class SpriteRenderer;

// A signal lamp that its machine's animation switches.
class MachineLight : public Component {
public:
    void Describe(Fields& fields) override;
    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }

private:
    void Switch(bool isOn);

    Ref<SpriteRenderer> m_spriteRenderer;
    Ref<Light2D> m_light;
    Color m_neutralColor;
    Color m_onColor;
};

} // namespace zt
