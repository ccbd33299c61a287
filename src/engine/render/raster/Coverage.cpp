#include "engine/render/raster/Coverage.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zt {
namespace {

// Shorter runs save less than they cost to note.
constexpr int MIN_RUN = 8;

} // namespace

OpaqueRuns::OpaqueRuns(const Bitmap& bitmap) {
    _rowStarts.reserve(bitmap.Height() + 1);
    for (int y = 0; y < bitmap.Height(); ++y) {
        _rowStarts.push_back(_runs.size());
        const uint32_t* row = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width();) {
            while (x < bitmap.Width() && row[x] >> 24 != 255) ++x;
            int start = x;
            while (x < bitmap.Width() && row[x] >> 24 == 255) ++x;
            if (x - start >= MIN_RUN) _runs.push_back({start, x});
        }
    }
    _rowStarts.push_back(_runs.size());
}

const OpaqueRuns& OpaqueRuns::Of(const Bitmap& bitmap) {
    if (!bitmap.opaqueRuns) bitmap.opaqueRuns = std::make_shared<const OpaqueRuns>(bitmap);
    return *bitmap.opaqueRuns;
}

void Coverage::Reset(int width, int height) {
    _width = width;
    _covered.assign(size_t(width) * height, 0);
}

void Coverage::Cover(int y, int x, int count) {
    if (count > 0) std::memset(_covered.data() + size_t(y) * _width + x, 0xff, count);
}

int Coverage::Find(const uint8_t* row, int x, int end, bool covered) {
#ifdef __SSE2__
    for (; x + 16 <= end; x += 16) {
        __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        int uncovered = _mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_setzero_si128()));
        if (int wanted = covered ? ~uncovered & 0xffff : uncovered) return x + __builtin_ctz(wanted);
    }
#else
    // Eight pixels at a time while they are all alike.
    const uint64_t alike = covered ? 0 : ~uint64_t{0};
    for (uint64_t eight; x + 8 <= end; x += 8) {
        std::memcpy(&eight, row + x, sizeof eight);
        if (eight != alike) break;
    }
#endif
    while (x < end && (row[x] != 0) != covered) ++x;
    return x;
}

} // namespace zt
