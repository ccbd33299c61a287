/*
 * Checks that OrderedMap and OrderedSet keep insertion order, report missing and duplicate keys,
 * and stay valid through edits. A plain vector of keys serves as the model for random edits, while
 * shared pointers show whether erased values are released.
 */
#include <memory>

#include <gtest/gtest.h>

#include "base/Error.h"
#include "base/OrderedMap.h"
#include "base/OrderedSet.h"
#include "base/Random.h"

namespace zt {
namespace {

TEST(OrderedMap, AgreesWithAPlainListUnderRandomEdits) {
    Random random(8);
    OrderedMap<int, int> map;
    std::vector<int> keys;
    // Key -1 lies outside the random range below, so it is never erased, and its value must keep
    // this address through all the growth and erasure.
    int* pinned = &map[-1];
    keys.push_back(-1);
    for (int i = 0; i < 3000; ++i) {
        int key = random.Range(0, 200);
        if (random.Value() < 0.4f) {
            ASSERT_EQ(map.erase(key) == 1, RemoveFirst(keys, key));
        } else {
            // Overwriting a key leaves its place in the order; a key that was erased and comes
            // back goes to the end.
            if (!Contains(keys, key)) keys.push_back(key);
            map[key] = i;
            ASSERT_EQ(map.at(key), i);
        }
    }
    EXPECT_EQ(map.Keys(), keys);
    EXPECT_EQ(map.size(), keys.size());
    EXPECT_EQ(map.Find(-1), pinned);
}

TEST(OrderedMap, TellsMissingFromDuplicateKeys) {
    OrderedMap<std::string, int> map{{"a", 1}};
    EXPECT_THROW(map.at("b"), Error);
    EXPECT_THROW(*map.find("b"), Error);
    EXPECT_THROW(map.Add("a", 2), Error);
    EXPECT_FALSE(map.insert({"a", 3}).second);
    EXPECT_EQ(map.GetOr("a", 9), 1);
    EXPECT_EQ(map.GetOr("b", 9), 9);
}

TEST(OrderedMap, CopiesAreIndependent) {
    OrderedMap<int, int> map{{2, 20}, {1, 10}}, copy;
    copy = map;
    EXPECT_TRUE(copy == map);
    copy[2] = 0;
    EXPECT_FALSE(copy == map);
    copy = std::move(map);
    EXPECT_EQ(copy.Values(), (std::vector{20, 10}));
}

TEST(OrderedMap, SurvivesEditsDuringAWalkAndFreesWhatWasErased) {
    auto token = std::make_shared<int>();
    OrderedMap<int, std::shared_ptr<int>> map{{1, token}, {2, token}, {3, token}};
    std::vector<int> seen;
    for (auto& [key, value] : map) {
        if (key == 1) {
            map.erase(1);
            map.erase(2);
            // The right side is evaluated first, so 5 is inserted before 4. The walk then sees 1,
            // 3 and 5, where the clear ends it before 4.
            map[4] = map[5] = token;
        }
        if (key == 5) map.clear();
        // The key is read after its entry may have been erased, so an erased entry has to stay
        // readable until the walk moves on.
        seen.push_back(key);
    }
    EXPECT_EQ(seen, (std::vector{1, 3, 5}));
    EXPECT_EQ(token.use_count(), 1);
}

TEST(OrderedSet, ReferencesStayDistinctKeysAfterTheirTargetsGo) {
    auto a = std::make_unique<Object>(), b = std::make_unique<Object>();
    OrderedSet<Ref<Object>> set{a.get(), b.get(), a.get()};
    Ref<Object> first = a.get();
    a.reset();
    b.reset();
    // Both targets are gone and both references read as none, yet neither may turn into the null
    // key or into the other.
    EXPECT_FALSE(set.contains(nullptr));
    EXPECT_EQ(set.erase(first), 1u);
    EXPECT_EQ(set.size(), 1u);
}

} // namespace
} // namespace zt
