/*
 * Finds glyphs by character and turns them into masks through stb_truetype. Find asks the typeface
 * first and the fall-back next, and the glyph it returns names the font that its index belongs to.
 * Measurements are kept after the first request, while masks are drawn anew on each call.
 */
#include "engine/render/text/Font.h"

#include <algorithm>

#include <stb_truetype.h>

#include "base/Error.h"
#include "base/Math.h"
#include "engine/storage/Files.h"

namespace zt {
namespace {

const std::string FONT_FOLDER = "/usr/share/fonts/truetype/";

// Each is loaded when it is first needed.
const Font& Typeface(bool bold) {
    if (bold) {
        static const Font BOLD(FONT_FOLDER + "quicksand/Quicksand-Bold.ttf");
        return BOLD;
    }
    static const Font MEDIUM(FONT_FOLDER + "quicksand/Quicksand-Medium.ttf");
    return MEDIUM;
}

const Font& Fallback() {
    static const Font FALLBACK(FONT_FOLDER + "dejavu/DejaVuSans.ttf");
    return FALLBACK;
}

} // namespace

Glyph Font::Find(char32_t code, bool bold) {
    Glyph glyph = Typeface(bold).Lookup(code);
    // Index 0 is a font's glyph for missing characters. If the fall-back lacks the character too,
    // its own index 0 is returned.
    return glyph.index != 0 ? glyph : Fallback().Lookup(code);
}

Font::Font(const std::string& path) : _data(Files::Read(path)), _info(std::make_unique<stbtt_fontinfo>()) {
    // stb_truetype keeps a pointer into `_data`, so the bytes must stay unchanged for as long as
    // `_info` is used.
    if (_data.empty() || !stbtt_InitFont(_info.get(), reinterpret_cast<const unsigned char*>(_data.data()), 0)) {
        throw Error(ErrorKind::Content, path + " is not a font");
    }
    _emsPerUnit = stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
}

// Defined here because deleting `_info` needs the full type, which the header only declares.
Font::~Font() = default;

Glyph Font::Lookup(char32_t code) const {
    auto [entry, added] = _glyphs.try_emplace(code);
    if (added) {
        int index = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(code)), advance = 0;
        stbtt_GetGlyphHMetrics(_info.get(), index, &advance, nullptr);
        entry->second = {this, index, advance * _emsPerUnit};
    }
    return entry->second;
}

float Font::Kerning(int left, int right) const {
    // Glyph indices fit in 16 bits, so a pair makes one key: 3 and 5 give 196613.
    auto [entry, added] = _kerning.try_emplace(static_cast<uint32_t>(left) << 16 | right);
    if (added) entry->second = stbtt_GetGlyphKernAdvance(_info.get(), left, right) * _emsPerUnit;
    return entry->second;
}

Bitmap Font::Rasterize(int index, float pixelsPerEm, float shift, float outline) const {
    float scale = pixelsPerEm * _emsPerUnit;
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(_info.get(), index, scale, scale, shift, 0, &left, &top, &right, &bottom);
    int width = right - left, height = bottom - top, reach = CeilToInt(outline);
    std::vector<unsigned char> coverage(width * height);
    stbtt_MakeGlyphBitmapSubpixel(_info.get(), coverage.data(), width, height, width, scale, scale, shift, 0, index);

    Bitmap mask(width + 2 * reach, height + 2 * reach);
    mask.left = left - reach;
    mask.top = top - reach;
    // The glyph is stamped at every offset within the outline; a partly covered pixel reaches that much less far.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // With an outline of 1, the offset (1, 1) is 1.41 away and gives -106: a full pixel
            // leaves 149 there, one of 100 nothing. At -255 not even a full pixel leaves a trace.
            int spare = RoundToInt(255 * (outline - std::hypot(dx, dy)));
            if (spare <= -255) continue;
            for (int y = 0; y < height; ++y) {
                uint32_t* row = mask.Row(y + reach + dy) + reach + dx;
                const unsigned char* covered = coverage.data() + y * width;
                for (int x = 0; x < width; ++x) {
                    // Empty pixels must be skipped, as a positive `spare` would fill them. The
                    // strongest stamp wins; alpha is in the top byte, so comparing whole pixels
                    // compares alpha.
                    if (covered[x])
                        row[x] = std::max(row[x], Bitmap::WhiteWithAlpha(Clamp(covered[x] + spare, 0, 255)));
                }
            }
        }
    }
    return mask;
}

} // namespace zt
