#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/raster/Bitmap.h"

struct stbtt_fontinfo;

namespace zt {

class Font;

// Lengths are in ems.
struct Glyph {
    const Font* font = nullptr;
    int index = 0;
    float advance = 0;
};

class Font {
public:
    // From the game's typeface or, for what that lacks, from the fall-back.
    static Glyph Find(char32_t code, bool bold);

    explicit Font(const std::string& path);
    ~Font();

    float Kerning(int left, int right) const;
    // A white mask, `shift` of a pixel right of the pen and thickened by `outline` pixels.
    Bitmap Rasterize(int index, float pixelsPerEm, float shift, float outline) const;

private:
    Glyph Lookup(char32_t code) const;

    std::string _data;
    std::unique_ptr<stbtt_fontinfo> _info;
    float _emsPerUnit = 0;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
    mutable std::unordered_map<uint32_t, float> _kerning;
};

} // namespace zt
