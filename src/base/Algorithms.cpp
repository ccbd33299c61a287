/*
 * Holds the parts of the indexing and sorting helpers that need no templates. The sort moves
 * positions instead of items and sees the keys only through an erased pointer and a comparison.
 */
#include "base/Algorithms.h"

#include <algorithm>
#include <numeric>

#include "base/Error.h"
#include "base/Format.h"

namespace zt {

void CheckIndex(int64_t index, size_t size) {
    if (index >= 0 && static_cast<size_t>(index) < size) return;
    throw Error(ErrorKind::OutOfRange, Format("Index {0} is out of range for {1} items", index, size));
}

std::vector<size_t> SortedIndices(size_t count, SortOrder order, const void* keys,
                                  bool (*less)(const void* keys, size_t a, size_t b)) {
    std::vector<size_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    // Ties go by index: std::stable_sort of libstdc++ 12 does not compile without a warning under clang 19.
    std::sort(indices.begin(), indices.end(), [&](size_t a, size_t b) {
        // Both directions are asked, since one false may also mean equal. Equal keys fall through
        // to the index in either order: descending 2, 5, 5 gives 1, 2, 0.
        if (less(keys, a, b)) return order == SortOrder::Ascending;
        if (less(keys, b, a)) return order == SortOrder::Descending;
        return a < b;
    });
    return indices;
}

} // namespace zt
