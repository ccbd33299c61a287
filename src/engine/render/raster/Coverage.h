#pragma once

#include <algorithm>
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

// The pixels that opaque patches drawn later will cover, for going over a frame's patches from the front. Each row
// keeps its covered runs in order, apart and merged, so that asking costs little however wide the rows are.
class Coverage {
public:
    void Reset(int height);
    // The first pixel from `x` on that nothing covers yet, or `x + count`.
    int FirstUncovered(int y, int x, int count) const;
    // Calls `visible(x, count)` for each run of the row that nothing covers yet.
    template <class F>
    void ForEachUncovered(int y, int x, int count, F visible) const {
        const std::vector<OpaqueRuns::Run>& runs = _rows[y];
        int end = x + count;
        for (auto run = FirstEndingAfter(runs, x); x < end; ++run) {
            int stop = run == runs.end() ? end : std::min(run->start, end);
            if (stop > x) visible(x, stop - x);
            if (run == runs.end()) return;
            x = std::max(x, run->end);
        }
    }
    void Cover(int y, int x, int count);

private:
    using Runs = std::vector<OpaqueRuns::Run>;
    static Runs::const_iterator FirstEndingAfter(const Runs& runs, int x);

    std::vector<Runs> _rows;
};

} // namespace zt
