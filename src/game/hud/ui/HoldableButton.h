#pragma once

#include "engine/Prelude.h"

namespace zt {

// A button that repeats while it is held. Its click still comes on release.
class HoldableButton : public Button {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<> Held;

protected:
    void OnDisable() override { m_isPressed = false; }

private:
    void Update() override;

    bool m_isPressed = false;
    double m_lastPressTime = 0;
    float m_holdTriggerFrequency = 0.25f;
};

} // namespace zt
