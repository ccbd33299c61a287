/*
 * Checks the order of versions and which texts Version::Parse accepts.
 */
#include <gtest/gtest.h>

#include "base/Error.h"
#include "base/Version.h"

namespace zt {
namespace {

TEST(Version, ComparesPartByPart) {
    // Parts compare as numbers; as text, 9 would sort after 15.
    EXPECT_LT(Version::Parse("0.7.9"), Version::Parse("0.7.15"));
    // An absent part ranks below a zero, so these two are not equal.
    EXPECT_LT(Version::Parse("0.7"), Version::Parse("0.7.0"));
    EXPECT_GT(Version::Parse("1.0"), Version(0, 99, 99, 99));
}

TEST(Version, HasTwoToFourParts) {
    for (const char* text : {"0.7", "0.7.15", "1.2.3.4"}) EXPECT_EQ(Version::Parse(text).ToString(), text);
    for (const char* text : {"", "0", "1.", "1..2", "1.-2", "1.2b", "1.2.3.4.5"}) {
        EXPECT_THROW(Version::Parse(text), Error) << text;
    }
}

} // namespace
} // namespace zt
