#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "engine/render/raster/BitmapCache.h"

namespace zt {

// The SVG document behind a sprite. It is read again whenever it is rasterised, which is seldom: kept, the documents
// of all the art took megabytes.
struct Artwork {
    using Reader = std::function<std::string()>;

    // A document that is not well-formed, or has no size, is a Content error.
    Artwork(std::string path, Reader read);

    Bitmap Rasterize(int width, int height, BitmapKind kind = BitmapKind::Picture) const;
    // A bitmap to draw at that size. While the size is changing, one that is near enough serves unless `exact` is set.
    // A turned picture is filtered whatever its size, so it is made at one of a few sizes, none smaller than wanted.
    const Bitmap& BitmapFor(BitmapCache& cache, Vec2 pixels, BitmapKind kind, bool exact, bool turned = false) const;

    std::string path;
    Vec2 size;
    Edges border;
    Vec2 pivot{0.5f, 0.5f};

private:
    struct Parsed {
        Vec2 size;
        Edges border;
        Vec2 pivot{0.5f, 0.5f};
        // The document from just after "<svg", with no width or height.
        std::string body;
    };

    Parsed Parse(std::string_view svg) const;

    Reader _read;
};

} // namespace zt
