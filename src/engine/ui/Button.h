#pragma once

#include "base/Event.h"
#include "engine/ui/Control.h"

namespace zt {

// Its whole subtree sinks while it is pressed and turns grey while it is not interactable.
class Button : public Control, public ICanvasModifier {
public:
    void Describe(Fields& fields) override;

    Event<> Clicked;
    Event<> Pressed;
    Event<> Released;
    // Raised for every button and toggle, before its own event.
    static inline Event<Button*> AnyClicked;

    bool IsPressed() const { return _isPressed; }
    // Asks the listeners of AnyClicked to make no sound.
    bool IsSilent() const { return _silent; }
    // As if the player had clicked: nothing happens unless it accepts input.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void Modify(CanvasState& state) const override;

protected:
    // Runs before Clicked is raised.
    virtual void OnClicked() {}

private:
    bool _pressedLook = true;
    bool _disabledLook = true;
    bool _silent = false;
    bool _isPressed = false;
};

} // namespace zt
