#pragma once

#include <string>

#include "base/Event.h"
#include "engine/ui/Control.h"

namespace zt {

class Label;

// A field to type in. It shows its text in the label named "Text" below it, and "Placeholder" while it is empty.
// A tap starts the editing; a tap elsewhere, escape or (on one line) return ends it.
class TextInput : public Control {
public:
    void Describe(Fields& fields) override;

    Event<std::string> ValueChanged;
    Event<std::string> EditEnded;

    // Whether the keyboard belongs to some field, so that shortcuts should keep quiet.
    static bool IsAnyFocused();

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent&) override { Focus(); }

protected:
    void Awake() override { ShowText(); }

private:
    void Update() override;
    void Insert(std::string_view typed);
    void PressKey(std::string_view key);
    void ShowText();

    std::string _text;
    // In characters.
    int _characterLimit = 200;
    bool _multiline = false;
    // Digits, signs, points and exponents only.
    bool _numeric = false;
    Ref<Label> _label;
    Ref<GameObject> _placeholder;
    float _blinkTime = 0;
};

} // namespace zt
