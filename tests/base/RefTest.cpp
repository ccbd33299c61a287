/*
 * Checks that a Ref is tied to the lifetime of one object and not to its address.
 */
#include <gtest/gtest.h>

#include "base/Error.h"
#include "base/Object.h"

namespace zt {
namespace {

struct INamed {
    virtual ~INamed() = default;
};
struct Thing : Object, INamed {};

TEST(Ref, ReadsAsNoneOnceItsTargetIsGoneEvenIfAnotherTakesItsPlace) {
    std::optional<Thing> thing(std::in_place);
    Ref<Thing> ref = &*thing;
    // INamed is unrelated to Object, yet this reference must still notice the end of the Thing.
    Ref<INamed> named = ref;
    EXPECT_EQ(named.As<Thing>().Get(), &*thing);

    // This destroys the Thing and builds another in the same storage, so the address alone cannot
    // tell them apart.
    thing.emplace();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(named);
    EXPECT_FALSE(ref.IsSameAs(&*thing));
    EXPECT_THROW(ref->GetLifetime(), Error);
}

TEST(Ref, DoesNotFollowACopy) {
    Thing original;
    Ref<Thing> toCopy;
    {
        Thing copy = original;
        toCopy = &copy;
    }
    EXPECT_FALSE(toCopy);
    EXPECT_TRUE(Ref(&original));
}

} // namespace
} // namespace zt
