/*
 * Turns the crank from the keyboard: the frame of the press counts as a click, later held frames
 * as a hold, and nothing happens while a text field has the focus.
 */
#include "game/plant/Crank.h"

#include "engine/input/Input.h"
#include "game/plant/CrankTurbine.h"

namespace zt {

void Crank::Describe(Fields& fields) {
    Interactable::Describe(fields);
    FIELDS(m_crankTurbine);
}

void Crank::Update() {
    if (TextInput::IsAnyFocused()) return;
    if (Input::WasKeyPressed("w")) {
        m_crankTurbine->OnSpinClick();
    } else if (Input::IsKeyHeld("w")) {
        m_crankTurbine->OnSpinHold();
    }
}

} // namespace zt
