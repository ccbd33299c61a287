/*
 * Finds the opaque runs of bitmaps, cuts rectangles into bands of rows with equal runs, and tracks
 * which drawn pixels are still uncovered. Bands::Assign has to come before Coverage::Reset, which
 * marks the bands' runs as uncovered and all else as covered; Cover then only takes pixels away.
 * The bits and the counts by row and by band describe the same pixels, so they have to change
 * together.
 */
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
    // One more start closes the last row, as Row(y) reads up to the start of y + 1.
    _rowStarts.push_back(_runs.size());
}

const OpaqueRuns& OpaqueRuns::Of(const Bitmap& bitmap) {
    // Worked out on the first call and kept in the bitmap, so a later change to its pixels would
    // not be seen here.
    if (!bitmap.opaqueRuns) bitmap.opaqueRuns = std::make_shared<const OpaqueRuns>(bitmap);
    return *bitmap.opaqueRuns;
}

void Coverage::Reset(int width, int height, const Bands& drawn) {
    _words = (width + 63) / 64;
    _bits.assign(size_t(_words) * height, ~uint64_t{0});
    _uncoveredRows.assign(height, 0);
    // Rows outside the bands may keep an old index, which Cover does not read, as their uncovered
    // count is 0.
    _bandOf.resize(height);
    _uncoveredColumns.assign(drawn.All().size() * _words, 0);
    for (size_t band = 0; band < drawn.All().size(); ++band) {
        const Bands::Band& rows = drawn.All()[band];
        int* columns = _uncoveredColumns.data() + band * _words;
        for (int y = rows.top; y < rows.bottom; ++y) {
            _bandOf[y] = static_cast<uint32_t>(band);
            for (OpaqueRuns::Run run : drawn.Runs(rows)) {
                ForEachWord(y, run.start, run.end - run.start, [&](uint64_t& word, uint64_t bits, int index) {
                    word &= ~bits;
                    columns[index] += std::popcount(bits);
                });
                _uncoveredRows[y] += run.end - run.start;
            }
        }
    }
}

void Coverage::Cover(int y, int x, int count) {
    // A count of 0 at x = 64 would give ForEachWord a last word before its first, and it would
    // change both.
    if (count <= 0 || RowCovered(y)) return;
    int* columns = _uncoveredColumns.data() + size_t(_bandOf[y]) * _words;
    ForEachWord(y, x, count, [&](uint64_t& word, uint64_t bits, int index) {
        // Only pixels not covered before are taken off the counts: 0b1110 over 0b0110 takes off 1.
        int covered = std::popcount(bits & ~word);
        word |= bits;
        _uncoveredRows[y] -= covered;
        columns[index] -= covered;
    });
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
    // No rectangle starts or ends between two neighbouring edges, so one set of runs holds for all
    // rows there: rows 0-10 and 5-20 give 0-5, 5-10 and 10-20.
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
        // Joined in place, as `kept` never passes `run`: 0-10, 10-20 and 30-40 become 0-20 and
        // 30-40.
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
