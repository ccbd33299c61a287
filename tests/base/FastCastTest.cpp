#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/FastCast.h"

namespace zt {
namespace {

struct Base {
    virtual ~Base() = default;
};
struct Side {
    virtual ~Side() = default;
    int mark = 7;
};
// Even kinds also derive from Side, behind Base, so that a cast to Side has to move the pointer.
template <int N>
struct Kind : Base {};
template <int N>
    requires(N % 2 == 0)
struct Kind<N> : Base, Side {};

template <int... N>
std::vector<std::unique_ptr<Base>> OneOfEach(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Base>> objects;
    (objects.push_back(std::make_unique<Kind<N>>()), ...);
    return objects;
}

// More kinds than the casts keep at hand, so some share a place and push each other out.
TEST(FastCast, AgreesWithDynamicCastOverManyKindsInTurn) {
    auto objects = OneOfEach(std::make_integer_sequence<int, 40>{});
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < objects.size(); ++i) {
            Base* object = objects[(i * 7 + round) % objects.size()].get();
            Side* side = FastCast<Side>(object);
            ASSERT_EQ(side, dynamic_cast<Side*>(object));
            if (side) EXPECT_EQ(side->mark, 7);
            EXPECT_EQ(FastCast<Base>(object), object);
        }
    }
    EXPECT_EQ(FastCast<Side>(static_cast<Base*>(nullptr)), nullptr);
}

} // namespace
} // namespace zt
