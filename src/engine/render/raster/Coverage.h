#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/raster/Bitmap.h"
#include "engine/render/raster/Damage.h"

namespace zt {

// The runs of wholly opaque pixels in each row of a bitmap, long enough to be worth hiding anything behind.
class OpaqueRuns {
public:
    struct Run {
        int start, end;
    };

    explicit OpaqueRuns(const Bitmap& bitmap);
    static const OpaqueRuns& Of(const Bitmap& bitmap);

    std::span<const Run> Row(int y) const { return {_runs.data() + _rowStarts[y], _runs.data() + _rowStarts[y + 1]}; }

private:
    std::vector<Run> _runs;
    std::vector<size_t> _rowStarts;
};

// The pixels of a few rectangles, as bands of rows that are alike, each with its runs in order and apart. Asking a row
// costs no search, as a band's rows come one after another.
class Bands {
public:
    struct Band {
        int top, bottom;
        uint32_t firstRun, endRun;
    };

    void Assign(std::span<const PixelRect> rects);
    const std::vector<Band>& All() const { return _bands; }
    std::span<const OpaqueRuns::Run> Runs(const Band& band) const {
        return {_runs.data() + band.firstRun, _runs.data() + band.endRun};
    }

private:
    std::vector<Band> _bands;
    std::vector<OpaqueRuns::Run> _runs;
    std::vector<int> _edges;
};

// Covered pixels: those that opaque patches drawn later will cover, for going over a frame's patches from the front.
// A bit for each pixel, so that asking and covering cost a few words of a row whatever lies there already. Pixels that
// are not drawn again count as covered from the start. What is left uncovered is also counted for each row and for
// each band of the drawn pixels, 64 columns at a time, so that a patch passes over what is all covered at once.
class Coverage {
public:
    void Reset(int width, int height, const Bands& drawn);
    bool RowCovered(int y) const { return _uncoveredRows[y] == 0; }
    // Whether all of the band of `drawn` with this index is covered from `left` to `right`.
    bool BandCovered(size_t band, int left, int right) const {
        const int* columns = _uncoveredColumns.data() + band * _words;
        for (int word = left >> 6; word <= (right - 1) >> 6; ++word) {
            if (columns[word]) return false;
        }
        return true;
    }
    // Calls `visible(x, count)` for each run of the row that nothing covers yet.
    template <class F>
    void ForEachUncovered(int y, int x, int count, F visible) const {
        const uint64_t* row = _bits.data() + size_t(y) * _words;
        int end = x + count;
        while (x < end) {
            int from = Next(row, x, end, ~uint64_t{0});
            if (from == end) return;
            x = Next(row, from, end, 0);
            visible(from, x - from);
        }
    }
    void Cover(int y, int x, int count);

private:
    // The first pixel from `x` on, before `end`, whose bit differs from `flip`'s.
    static int Next(const uint64_t* row, int x, int end, uint64_t flip) {
        int word = x >> 6;
        uint64_t bits = (row[word] ^ flip) & (~uint64_t{0} << (x & 63));
        while (!bits) {
            if (++word << 6 >= end) return end;
            bits = row[word] ^ flip;
        }
        return std::min(end, (word << 6) + std::countr_zero(bits));
    }
    // Calls `change(word, bits, index)` for the bits of the row's pixels from `x` to `x + count`, a word at a time.
    template <class F>
    void ForEachWord(int y, int x, int count, F change) {
        uint64_t* row = _bits.data() + size_t(y) * _words;
        int end = x + count, first = x >> 6, last = (end - 1) >> 6;
        uint64_t from = ~uint64_t{0} << (x & 63), to = ~uint64_t{0} >> (63 - ((end - 1) & 63));
        if (first == last) return change(row[first], from & to, first);
        change(row[first], from, first);
        for (int word = first + 1; word < last; ++word) change(row[word], ~uint64_t{0}, word);
        change(row[last], to, last);
    }

    int _words = 0;
    std::vector<uint64_t> _bits;
    std::vector<int> _uncoveredRows;
    // For each row of a band, which one.
    std::vector<uint32_t> _bandOf;
    std::vector<int> _uncoveredColumns;
};

} // namespace zt
