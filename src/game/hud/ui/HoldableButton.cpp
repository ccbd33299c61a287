/*
 * Raises Held at intervals while a press lasts, and leaves the click to the base button.
 */
#include "game/hud/ui/HoldableButton.h"

namespace zt {

void HoldableButton::Describe(Fields& fields) {
    Button::Describe(fields);
    FIELDS(m_holdTriggerFrequency, Held);
}

void HoldableButton::OnPointerDown(const PointerEvent& event) {
    if (AcceptsInput()) {
        m_lastPressTime = Time::Elapsed();
        m_isPressed = true;
    }
    Button::OnPointerDown(event);
}

void HoldableButton::OnPointerUp(const PointerEvent& event) {
    m_isPressed = false;
    Button::OnPointerUp(event);
}

void HoldableButton::Update() {
    // The hold frequency is really an interval in seconds: at 0.25, Held first comes just after a
    // quarter second, then again after each further one.
    if (!m_isPressed || !AcceptsInput() || Time::Elapsed() <= m_lastPressTime + m_holdTriggerFrequency) return;
    m_lastPressTime = Time::Elapsed();
    Held.Raise();
}

} // namespace zt
