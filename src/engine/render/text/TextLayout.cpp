/*
 * Sets text in a box: characters are measured once at full size, broken into lines and then
 * placed. Shrinking does not measure again; it breaks the same pieces against a box widened by the
 * inverse of the scale, and applies the scale when placing. Measuring and placing follow the same
 * rules for kerning and line spacing and must change together, or glyphs leave the computed
 * bounds. Since y runs up from the box's top left, lines go down into negative y.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/render/text/Font.h"

namespace zt {
namespace {

// In ems. The baseline is placed so that capitals and digits stand in the middle of their line.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float ASCENT = 0.95f;
constexpr float SPRITE_HEIGHT = 1.1f;
constexpr float SPRITE_GAP = 0.07f;
constexpr float SHRINK_STEP = 0.95f;
// A text always fits the width that was measured for it, whatever rounding has done to that since.
constexpr float TOLERANCE = 1.0005f;

// A character measured at the style's full size.
struct Piece {
    RichCharacter character;
    Glyph glyph;
    float size = 0;
    float advance = 0;
    // Against the piece before it.
    float kerning = 0;

    bool IsSpace() const { return character.code == ' '; }
};

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float size = 0;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
};

std::vector<Piece> MeasurePieces(std::string_view text, const TextStyle& style) {
    std::vector<Piece> pieces;
    for (const RichCharacter& character : style.richText ? RichText::Parse(text) : RichText::Literal(text)) {
        Piece piece{character};
        // A size tag never takes the text below what is legible.
        piece.size = character.size > 0 ? std::max(character.size, std::min(style.minSize, style.size))
                                        : style.size * character.sizeFactor;
        if (character.sprite) {
            Vec2 shape = character.sprite.Size();
            // A picture twice as wide as it is high advances 40 * (2.2 + 0.14) = 93.6 at size 40.
            piece.advance = piece.size * (SPRITE_HEIGHT * shape.x / shape.y + 2 * SPRITE_GAP);
        } else if (character.code >= ' ') {
            piece.glyph = Font::Find(character.code, style.bold || character.bold || character.preset);
            piece.advance = piece.size * piece.glyph.advance;
            // Glyph indices mean something only within one font, so a change of font gets no
            // kerning.
            if (!pieces.empty() && pieces.back().glyph.font == piece.glyph.font) {
                piece.kerning = piece.size * piece.glyph.font->Kerning(pieces.back().glyph.index, piece.glyph.index);
            }
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// Spaces at the end of a line take no room.
Line MeasureLine(std::span<const Piece> pieces, size_t begin, size_t end, float emptySize) {
    // A blank line has no piece to give it a height, so it takes the style's size.
    Line line{begin, end, 0, begin == end ? emptySize : 0};
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
        pen += pieces[i].advance + (i > begin ? pieces[i].kerning : 0);
        if (!pieces[i].IsSpace()) line.width = pen;
        line.size = std::max(line.size, pieces[i].size);
    }
    return line;
}

Paragraphs BreakLines(std::span<const Piece> pieces, const TextStyle& style, float width) {
    Paragraphs result;
    size_t begin = 0, wordStart = 0;
    float pen = 0;
    auto endLine = [&](size_t end, size_t next) {
        Line line = MeasureLine(pieces, begin, end, style.size);
        float spacing = result.lines.empty() ? 1 : style.lineSpacing;
        result.size = {std::max(result.size.x, line.width), result.size.y + line.size * LINE_HEIGHT * spacing};
        result.lines.push_back(line);
        begin = wordStart = next;
        pen = 0;
    };
    for (size_t i = 0; i < pieces.size();) {
        const Piece& piece = pieces[i];
        pen += piece.advance + (i > begin ? piece.kerning : 0);
        if (piece.character.code == '\n') {
            endLine(i, i + 1);
        } else if (piece.IsSpace()) {
            // A space never causes a break itself, so spaces may hang over the edge.
            wordStart = i + 1;
        } else if (style.wrap && i > begin && pen > width * TOLERANCE) {
            // Goes back to the start of the word, or splits the word if it began the line. With
            // pieces 10 wide and a width of 45, "aa bbb" goes over at the second b, so the first
            // line ends before the word and is 20 wide without its space. The first piece of a
            // line is always taken, or a narrow box would stall the loop.
            result.splitsWord |= wordStart == begin;
            if (wordStart > begin) i = wordStart;
            endLine(i, i);
            continue;
        }
        ++i;
    }
    // Text that ends in a line feed gets a blank last line, while empty text gets no lines.
    if (!pieces.empty()) endLine(pieces.size(), pieces.size());
    return result;
}

TextAlign AlignOf(std::span<const Piece> line, TextAlign fallback) {
    return line.empty() ? fallback : line.front().character.align.value_or(fallback);
}

// Both alignments run from start through middle to end.
template <class Align>
float Share(Align align) {
    // Relies on the order of declaration: the shares are 0, 0.5 and 1.
    return static_cast<int>(align) / 2.f;
}

PlacedGlyph Place(const Piece& piece, const TextStyle& style, Vec2 position, float scale) {
    const RichCharacter& character = piece.character;
    const TextPreset* preset = character.preset;
    // A colour tag beats the preset's colour. With neither, the colour stays empty and the painter
    // uses the label's.
    return {.font = piece.glyph.font,
            .index = piece.glyph.index,
            .sprite = character.sprite,
            .position = position,
            .size = piece.size * scale,
            .advance = piece.advance * scale,
            .color = character.color || !preset ? character.color : preset->color,
            .outlineColor = preset ? preset->outlineColor : style.outlineColor};
}

} // namespace

Rect PlacedGlyph::SpriteRect() const {
    // The middle of the line, 0.35 em above the baseline. The width is the advance with both gaps
    // taken off again.
    float middle = position.y + size * (ASCENT - LINE_HEIGHT / 2);
    return {position.x + size * SPRITE_GAP, middle - size * SPRITE_HEIGHT / 2, advance - 2 * size * SPRITE_GAP,
            size * SPRITE_HEIGHT};
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    return BreakLines(MeasurePieces(text, style), style, width).size;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : _shadowColor(style.shadowColor) {
    std::vector<Piece> pieces = MeasurePieces(text, style);
    float minScale = style.minSize > 0 && style.minSize < style.size ? style.minSize / style.size : 1;
    float scale = 1;
    Paragraphs paragraphs;
    for (;; scale = std::max(minScale, scale * SHRINK_STEP)) {
        paragraphs = BreakLines(pieces, style, box.x / scale);
        Vec2 needed = paragraphs.size * scale;
        _overflows = needed.x > box.x * TOLERANCE || needed.y > box.y * TOLERANCE;
        // A split word makes the text shrink as an overflow does, but is accepted at the smallest
        // scale. With size 36 and minSize 20 the scale drops by 5% a step and stops at 0.556.
        // Without a usable minSize the loop runs once.
        if (!(_overflows || paragraphs.splitsWord) || scale <= minScale || scale < 0.01f) break;
    }
    _fontSize = style.size * scale;
    _lineCount = static_cast<int>(paragraphs.lines.size());

    Vec2 size = paragraphs.size * scale;
    // Must come before aligning, where infinity times a share of 0 would be NaN.
    if (box.x == UNBOUNDED) box.x = size.x;
    if (box.y == UNBOUNDED) box.y = size.y;
    // Starts as the upper edge of the text: 40 of text in the middle of a box 100 high begins at
    // -30.
    float bottom = -(box.y - size.y) * Share(style.verticalAlign);
    _bounds = {(box.x - size.x) * Share(style.align), bottom - size.y, size.x, size.y};
    // Stays only for text without lines. The shift of up to half a line keeps the caret's line
    // inside the box at the top and bottom.
    _endPosition = {_bounds.x, bottom + _fontSize * LINE_HEIGHT * (Share(style.verticalAlign) - 0.5f)};

    for (const Line& line : paragraphs.lines) {
        std::span<const Piece> run(pieces.begin() + line.begin, pieces.begin() + line.end);
        float lineSize = line.size * scale;
        bottom -= lineSize * LINE_HEIGHT * (&line == &paragraphs.lines.front() ? 1 : style.lineSpacing);
        Vec2 pen{(box.x - line.width * scale) * Share(AlignOf(run, style.align)),
                 bottom + lineSize * (LINE_HEIGHT - ASCENT)};
        // A line with its own alignment can reach outside the block that the style's alignment
        // gives.
        _bounds = Rect::Between({std::min(_bounds.x, pen.x), _bounds.y},
                                {std::max(_bounds.Max().x, pen.x + line.width * scale), _bounds.Max().y});
        for (const Piece& piece : run) {
            if (&piece != &run.front()) pen.x += piece.kerning * scale;
            if (!piece.IsSpace()) _glyphs.push_back(Place(piece, style, pen, scale));
            pen.x += piece.advance * scale;
        }
        // The pen has passed trailing spaces too, so the caret moves on as they are typed.
        _endPosition = {pen.x, bottom + lineSize * LINE_HEIGHT / 2};
    }
}

} // namespace zt
