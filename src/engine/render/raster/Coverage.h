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

// Covered runs of pixels: those that opaque patches drawn later will cover, for going over a frame's patches from the
// front, or those that a frame changes. Each row keeps its covered runs in order, apart and merged, so that asking
// costs little however wide the rows are.
class Coverage {
public:
    void Reset(int height);
    // The first pixel from `x` on that nothing covers yet, or `x + count`.
    int FirstUncovered(int y, int x, int count) const {
        const Runs& runs = _rows[y];
        auto run = FirstEndingAfter(runs, x);
        return run != runs.end() && run->start <= x ? std::min(run->end, x + count) : x;
    }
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
    // Calls `covered(x, count)` for each covered run of the row, cut to the part from `x` on.
    template <class F>
    void ForEachCovered(int y, int x, int count, F covered) const {
        const std::vector<OpaqueRuns::Run>& runs = _rows[y];
        int end = x + count;
        for (auto run = FirstEndingAfter(runs, x); run != runs.end() && run->start < end; ++run) {
            int from = std::max(x, run->start), to = std::min(end, run->end);
            if (from < to) covered(from, to - from);
        }
    }
    void Cover(int y, int x, int count);

private:
    using Runs = std::vector<OpaqueRuns::Run>;
    // Inline, with the calls above, since each row of each patch asks them.
    static Runs::const_iterator FirstEndingAfter(const Runs& runs, int x) {
        return std::upper_bound(runs.begin(), runs.end(), x,
                                [](int at, const OpaqueRuns::Run& run) { return at < run.end; });
    }

    std::vector<Runs> _rows;
};

} // namespace zt
