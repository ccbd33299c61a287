/*
 * Typesets text into its object's rectangle and draws it, with a caret if asked. The finished
 * layout is kept with the box it was made for, and Typeset rebuilds it once the text, a style
 * setting or the object's size has changed. Setters of text and style go through Invalidate, which
 * also marks the object's layout dirty. The text colour is applied when drawing, so changing it
 * needs no new layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", _text);
    fields.Add("fontSize", _fontSize);
    fields.Add("minFontSize", _minFontSize);
    fields.Add("bold", _bold);
    fields.Add("wrap", _wrap);
    fields.Add("richText", _richText);
    fields.Add("align", _align);
    fields.Add("verticalAlign", _verticalAlign);
    fields.Add("lineSpacing", _lineSpacing);
    fields.Add("outlineColor", _outlineColor);
    fields.Add("shadowColor", _shadowColor);
}

Label::Label() { SetColor(Color::FromBytes(0x43, 0x29, 0x3a)); }

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Invalidate();
}

std::string Label::PlainText() const { return _richText ? RichText::PlainText(_text) : _text; }

void Label::Invalidate() {
    _layoutBox.reset();
    GetObject().MarkLayoutDirty();
}

TextStyle Label::Style() const {
    return {.size = _fontSize,
            .minSize = std::min(_minFontSize, _fontSize),
            .bold = _bold,
            .wrap = _wrap,
            .richText = _richText,
            .align = _align,
            .verticalAlign = _verticalAlign,
            .lineSpacing = _lineSpacing,
            .outlineColor = _outlineColor,
            .shadowColor = _shadowColor};
}

const TextLayout& Label::Typeset() {
    Vec2 box = GetObject().Size();
    // An empty _layoutBox is unequal to any box, so this one test covers both a stale layout and a
    // resized object.
    if (_layoutBox != box) {
        _layout = TextLayout(_text, Style(), box);
        _layoutBox = box;
    }
    return _layout;
}

Vec2 Label::Measure(float width) {
    if (_text.empty()) return {};
    // The spare unit keeps rounding in a layout from wrapping the last word.
    Vec2 size = TextLayout::Measure(_text, Style(), width);
    return {std::ceil(size.x) + 1, std::ceil(size.y) + 1};
}

void Label::Draw(Painter& painter, const Affine& toWorld, const CanvasState& state) {
    Rect rect = GetObject().LocalRect();
    Vec2 topLeft{rect.x, rect.Max().y};
    Color color = state.Shade(GetColor());
    if (!_text.empty()) painter.DrawText(Typeset(), topLeft, toWorld, color);
    if (_caretShown) {
        Vec2 end = topLeft + Typeset().EndPosition();
        // The caret is centred vertically on the end position, 2 units to its right. It is drawn
        // for empty text too, so an empty input can still show it.
        painter.DrawShape({end.x + 2, end.y - _fontSize / 2, 4, _fontSize}, toWorld, {.color = color});
    }
}

} // namespace zt
