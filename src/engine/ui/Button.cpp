/*
 * Turns pointer events into the button's press, release and click events, and changes how its
 * subtree is drawn to match. The pointer handlers keep _isPressed, which Modify reads along with
 * the interactable state.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {

namespace {

// How far the longer side draws in, so that a wide row sinks no more than a small button.
constexpr float PRESSED_INSET = 14;
constexpr float MIN_PRESSED_SCALE = 0.92f;
constexpr Color PRESSED_TINT{0.88f, 0.86f, 0.86f, 1};

} // namespace

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("pressedLook", _pressedLook);
    fields.Add("disabledLook", _disabledLook);
    fields.Add("silent", _silent);
    fields.Add("onClick", Clicked);
    fields.Add("onPress", Pressed);
    fields.Add("onRelease", Released);
}

void Button::Click() {
    if (!AcceptsInput()) return;
    AnyClicked.Raise(this);
    OnClicked();
    Clicked.Raise();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!AcceptsInput()) return;
    _isPressed = true;
    Pressed.Raise();
}

void Button::OnPointerUp(const PointerEvent&) {
    // The flag is cleared before listeners run, and a press that was never accepted raises no
    // release.
    if (std::exchange(_isPressed, false)) Released.Raise();
}

void Button::Modify(CanvasState& state) const {
    if (!IsInteractable()) {
        state.greyed |= _disabledLook;
    } else if (_isPressed && _pressedLook) {
        Rect rect = GetObject().LocalRect();
        // A side of 400 gives 0.965; one of 100 would give 0.86 and is held at 0.92. The 1 keeps
        // an empty rectangle from dividing by zero.
        float scale = std::max(MIN_PRESSED_SCALE, 1 - PRESSED_INSET / std::max({rect.width, rect.height, 1.f}));
        Vec2 center = GetObject().LocalToWorld().Apply(rect.Center());
        // Moving by center * (1 - scale) keeps the centre in place while the rest shrinks towards
        // it.
        state.look = state.look * Affine::From(center * (1 - scale), 0, {scale, scale});
        state.tint = state.tint * PRESSED_TINT;
    }
}

} // namespace zt
