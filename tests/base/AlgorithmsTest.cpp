/*
 * Checks the stable sorts and the search and index helpers on small lists.
 */
#include <gtest/gtest.h>

#include "base/Algorithms.h"
#include "base/BigDouble.h"
#include "base/Error.h"

namespace zt {
namespace {

TEST(Algorithms, SortsAreStableAndPutNaNLowest) {
    std::vector<BigDouble> keys{2, BigDouble::NaN(), -1};
    // Items 0, 1 and 2 get the keys 2, NaN and -1, and so on in threes, so twenty items share each
    // key and their order reveals stability.
    auto keyOf = [&](int item) { return keys[item % 3]; };
    auto inGroups = [](std::vector<int> starts) {
        std::vector<int> items;
        for (int start : starts) {
            for (int item = start; item < 60; item += 3) items.push_back(item);
        }
        return items;
    };
    std::vector<int> items;
    for (int item = 0; item < 60; ++item) items.push_back(item);

    StableSortBy(items, keyOf);
    EXPECT_EQ(items, inGroups({1, 2, 0}));
    // Starts from the ascending result: the groups swap ends but each still rises inside, which
    // plain reversal would not give.
    StableSortByDescending(items, keyOf);
    EXPECT_EQ(items, inGroups({0, 2, 1}));
}

TEST(Algorithms, SearchesAndChecksIndices) {
    std::vector items{4, 5, 5};
    auto isFive = [](int item) { return item == 5; };
    EXPECT_EQ(FindIf(items, isFive), &At(items, 1));
    EXPECT_EQ(CountIf(items, isFive), 2);
    EXPECT_FALSE(AllOf(items, isFive));
    EXPECT_EQ(IndexOf(items, 6), -1);
    EXPECT_THROW(At(items, -1), Error);
    EXPECT_THROW(At(items, 3), Error);
}

} // namespace
} // namespace zt
