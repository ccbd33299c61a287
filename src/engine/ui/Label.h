#pragma once

#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace zt {

// Rich text. It wraps, and shrinks to fit its rectangle rather than being clipped.
class Label : public Graphic, public ILayoutContent {
public:
    void Describe(Fields& fields) override;

    Label();

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    // What a reader sees: the text without its tags.
    std::string PlainText() const;
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, size); }
    void SetAlign(TextAlign align) { Change(_align, align); }
    void SetBold(bool bold) { Change(_bold, bold); }
    void SetRichText(bool rich) { Change(_richText, rich); }
    void SetOutlineColor(Color color) { Change(_outlineColor, color); }
    // A bar after the last character, for text inputs.
    void SetCaretShown(bool shown) { _caretShown = shown; }

    // The text as it is set in the object's rectangle.
    const TextLayout& Typeset();

    Vec2 Measure(float width) override;
    bool CanShrink() const override { return true; }
    void Draw(Painter& painter, const Affine& toWorld, const CanvasState& state) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    TextStyle Style() const;

    std::string _text;
    float _fontSize = 36;
    float _minFontSize = 26;
    bool _bold = false;
    bool _wrap = true;
    bool _richText = true;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    float _lineSpacing = 1;
    Color _outlineColor = Color::Clear;
    Color _shadowColor = Color::Clear;

    bool _caretShown = false;
    TextLayout _layout;
    // The box that `_layout` was made for; none while it is stale.
    std::optional<Vec2> _layoutBox;
};

} // namespace zt
