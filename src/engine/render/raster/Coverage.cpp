#include "engine/render/raster/Coverage.h"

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

void Coverage::Reset(int height) {
    _rows.resize(height);
    for (Runs& runs : _rows) runs.clear();
}

void Coverage::Cover(int y, int x, int count) {
    if (count <= 0) return;
    Runs& runs = _rows[y];
    OpaqueRuns::Run added{x, x + count};
    // Runs that overlap or touch the new one merge with it.
    auto first = std::lower_bound(runs.begin(), runs.end(), added.start,
                                  [](const OpaqueRuns::Run& run, int at) { return run.end < at; });
    auto last = first;
    for (; last != runs.end() && last->start <= added.end; ++last) {
        added = {std::min(added.start, last->start), std::max(added.end, last->end)};
    }
    if (first == last) {
        runs.insert(first, added);
    } else {
        *first = added;
        runs.erase(first + 1, last);
    }
}

} // namespace zt
