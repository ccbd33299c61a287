/*
 * Edits a line or block of UTF-8 text with the keyboard. One shared reference names the focused
 * field, and only that field's Update reads the typed events, passing text to Insert and keys to
 * PressKey. Both build a changed copy and hand it to SetText, which stores it, updates the label
 * and placeholder and raises ValueChanged. Unfocus ends the editing and reports the final text.
 */
#include "engine/ui/TextInput.h"

#include "base/Math.h"
#include "base/Strings.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycast.h"

namespace zt {

namespace {

constexpr float BLINK_SECONDS = 1;

struct KeyboardFocus {
    Ref<TextInput> field;
};

Ref<TextInput>& FocusedField() { return PerRun<KeyboardFocus>().field; }

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// Drops the trailing continuation bytes and then the byte that leads them: for "é", stored as C3
// A9, first A9 and then C3.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

} // namespace

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("text", _text);
    fields.Add("characterLimit", _characterLimit);
    fields.Add("multiline", _multiline);
    fields.Add("numeric", _numeric);
    fields.Add("label", _label);
    fields.Add("placeholder", _placeholder);
    fields.Add("onValueChanged", ValueChanged);
    fields.Add("onEditEnded", EditEnded);
}

bool TextInput::IsAnyFocused() { return FocusedField() && Canvas::Shows(FocusedField()->GetObject()); }

bool TextInput::IsFocused() const { return FocusedField().Get() == this; }

void TextInput::SetText(std::string_view text) {
    // The character limit and the numeric filter are applied in Insert, so text set from code
    // skips them.
    if (text == _text) return;
    _text = text;
    _blinkTime = 0;
    ShowText();
    ValueChanged.Raise(std::string(_text));
}

void TextInput::Focus() {
    if (IsFocused() || !AcceptsInput()) return;
    // The old field raises EditEnded before this one takes the keyboard.
    if (FocusedField()) FocusedField()->Unfocus();
    FocusedField() = this;
    _blinkTime = 0;
}

void TextInput::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so that a listener finds the field unfocused and a second call
    // returns at once.
    FocusedField() = nullptr;
    if (_label) _label->SetCaretShown(false);
    EditEnded.Raise(std::string(_text));
}

void TextInput::Update() {
    if (!IsFocused()) return;
    for (const InputEvent& event : Input::Typed()) {
        // A key or a listener may have ended the editing, and the remaining events are then not
        // for this field.
        if (!IsFocused()) return;
        event.type == InputEvent::Type::Text ? Insert(event.text) : PressKey(event.text);
    }
    const Pointer* press = Input::Press();
    // A press on nothing has no handler and so counts as elsewhere. Typed events come first, so
    // text from the same frame still gets in.
    bool pressedElsewhere = press && PointerHandlerOf(RaycastInterface(press->position)) != &GetObject();
    if (pressedElsewhere || !AcceptsInput() || !Canvas::Shows(GetObject())) Unfocus();

    _blinkTime = Repeat(_blinkTime + Time::UnscaledDelta(), BLINK_SECONDS);
    if (_label) _label->SetCaretShown(IsFocused() && _blinkTime < BLINK_SECONDS / 2);
}

void TextInput::Insert(std::string_view typed) {
    std::string text = _text;
    int length = CharacterCount(text);
    for (char byte : typed) {
        // The cast matters where char is signed: the bytes of a character beyond ASCII would be
        // negative there and pass for control characters.
        bool isControl = static_cast<unsigned char>(byte) < ' ' && !(byte == '\n' && _multiline);
        if (isControl || (_numeric && !Contains("0123456789+-.eE", {&byte, 1}))) continue;
        // Only a leading byte counts towards the limit. Stopping here, rather than skipping the
        // byte, also keeps out the continuation bytes of the refused character.
        if (!ContinuesCharacter(byte) && ++length > _characterLimit) break;
        text += byte;
    }
    SetText(text);
}

void TextInput::PressKey(std::string_view key) {
    if (key == "backspace") {
        std::string text = _text;
        RemoveLastCharacter(text);
        SetText(text);
    } else if (key == "return" && _multiline) {
        Insert("\n");
    } else if (key == "return" || key == "escape") {
        Unfocus();
    }
}

void TextInput::ShowText() {
    if (!_placeholder) _placeholder = GetObject().Find("Placeholder");
    GameObject* text = GetObject().Find("Text");
    if (!_label && text) _label = text->GetComponent<Label>();
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (!_label) return;
    // Typed markup should appear as it was typed.
    _label->SetRichText(false);
    _label->SetText(_text);
}

} // namespace zt
