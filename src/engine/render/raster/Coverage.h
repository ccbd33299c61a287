#pragma once

#include <span>
#include <vector>

#include "engine/render/raster/Bitmap.h"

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

// The pixels that opaque patches drawn later will cover, for going over a frame's patches from the front.
class Coverage {
public:
    void Reset(int width, int height);
    // The first pixel from `x` on that nothing covers yet, or `x + count`.
    int FirstUncovered(int y, int x, int count) const { return Find(Row(y), x, x + count, false); }
    // Calls `visible(x, count)` for each run of the row that nothing covers yet.
    template <class F>
    void ForEachUncovered(int y, int x, int count, F visible) const {
        const uint8_t* row = Row(y);
        for (int end = x + count; x < end;) {
            x = Find(row, x, end, false);
            if (x == end) return;
            int stop = Find(row, x, end, true);
            visible(x, stop - x);
            x = stop;
        }
    }
    void Cover(int y, int x, int count);

private:
    const uint8_t* Row(int y) const { return _covered.data() + size_t(y) * _width; }
    // The first pixel from `x` that is covered, or uncovered.
    static int Find(const uint8_t* row, int x, int end, bool covered);

    int _width = 0;
    std::vector<uint8_t> _covered;
};

} // namespace zt
