#include "engine/render/raster/Coverage.h"

#include <algorithm>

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
    _words = (width + 63) / 64;
    _bits.assign(size_t(_words) * height, 0);
}

void Coverage::Cover(int y, int x, int count) {
    if (count <= 0) return;
    uint64_t* row = _bits.data() + size_t(y) * _words;
    int end = x + count, first = x >> 6, last = (end - 1) >> 6;
    uint64_t from = ~uint64_t{0} << (x & 63), to = ~uint64_t{0} >> (63 - ((end - 1) & 63));
    if (first == last) {
        row[first] |= from & to;
        return;
    }
    row[first] |= from;
    std::fill(row + first + 1, row + last, ~uint64_t{0});
    row[last] |= to;
}

void Bands::Assign(std::span<const PixelRect> rects) {
    _edges.clear();
    for (const PixelRect& rect : rects) {
        if (rect.IsEmpty()) continue;
        _edges.push_back(rect.top);
        _edges.push_back(rect.bottom);
    }
    std::sort(_edges.begin(), _edges.end());
    _edges.erase(std::unique(_edges.begin(), _edges.end()), _edges.end());
    _bands.clear();
    _runs.clear();
    for (size_t edge = 0; edge + 1 < _edges.size(); ++edge) {
        int top = _edges[edge], bottom = _edges[edge + 1];
        auto first = static_cast<uint32_t>(_runs.size());
        for (const PixelRect& rect : rects) {
            if (!rect.IsEmpty() && rect.top <= top && bottom <= rect.bottom) _runs.push_back({rect.left, rect.right});
        }
        auto runs = _runs.begin() + first;
        std::sort(runs, _runs.end(), [](auto a, auto b) { return a.start < b.start; });
        // Runs that overlap or touch become one.
        auto kept = runs;
        for (auto run = runs; run != _runs.end(); ++run) {
            if (kept != runs && run->start <= (kept - 1)->end) {
                (kept - 1)->end = std::max((kept - 1)->end, run->end);
            } else {
                *kept++ = *run;
            }
        }
        _runs.erase(kept, _runs.end());
        auto end = static_cast<uint32_t>(_runs.size());
        if (end == first) continue;
        // A band just like the one above it joins it.
        if (!_bands.empty() && _bands.back().bottom == top) {
            Band& above = _bands.back();
            auto same = [](auto a, auto b) { return a.start == b.start && a.end == b.end; };
            if (std::equal(_runs.begin() + above.firstRun, _runs.begin() + above.endRun, _runs.begin() + first,
                           _runs.end(), same)) {
                above.bottom = bottom;
                _runs.resize(first);
                continue;
            }
        }
        _bands.push_back({top, bottom, first, end});
    }
}

} // namespace zt
