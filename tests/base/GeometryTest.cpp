/*
 * Checks Affine and Rect on small cases that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "base/Geometry.h"

namespace zt {
namespace {

float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }

TEST(Affine, ScalesThenTurnsThenMoves) {
    Affine outer = Affine::From({10, 0}, 90, {2, 3}), inner = Affine::From({1, 2}, 30, {1, -1});
    // {1, 1} scales to {2, 3}, turns by 90 degrees to {-3, 2} and moves by {10, 0} to {7, 2}.
    EXPECT_LT(Distance(outer.Apply({1, 1}), {7, 2}), 1e-4);
    EXPECT_LT(Distance(outer.Inverse().Apply({7, 2}), {1, 1}), 1e-4);
    EXPECT_LT(Distance((outer * inner).Apply({4, 5}), outer.Apply(inner.Apply({4, 5}))), 1e-4);
    EXPECT_LT(Distance(outer.Bounds({0, 0, 1, 1}).Min(), {7, 0}), 1e-4);
    // A zero scale cannot be undone, so the inverse sends points to the origin.
    EXPECT_EQ(Affine::From({1, 1}, 0, {0, 1}).Inverse().Apply({5, 5}), Vec2());
}

TEST(Rect, NeighboursShareNothing) {
    Rect rect{0, 0, 4, 4};
    EXPECT_EQ(rect.Intersection({2, 3, 9, 9}), (Rect{2, 3, 2, 1}));
    EXPECT_TRUE(rect.Intersection({5, 5, 1, 1}).IsEmpty());
    EXPECT_TRUE(rect.Contains({0, 0}));
    // The far edges are exclusive, so touching rectangles share no point.
    EXPECT_FALSE(rect.Contains({4, 0}));
}

} // namespace
} // namespace zt
