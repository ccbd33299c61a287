/*
 * Checks splitting, replacing, counting and strict parsing of text, and the reading of colours.
 */
#include <gtest/gtest.h>

#include "base/Color.h"
#include "base/Strings.h"

namespace zt {
namespace {

TEST(Strings, SplitsReplacesAndCounts) {
    // Pieces are trimmed and empty ones dropped, so neither the blank between the commas nor the
    // end after the semicolon counts.
    EXPECT_EQ(Split(" a, ,b c;", ",;"), (std::vector<std::string_view>{"a", "b c"}));
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ReplaceAll("a", "", "b"), "a");
    // Five UTF-8 bytes, but three characters.
    EXPECT_EQ(CharacterCount("é×2"), 3);
}

TEST(Strings, ANumberMustFillTheText) {
    EXPECT_EQ(ParseNumber<int>("-12"), -12);
    for (const char* text : {"", "12px", "1.5", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Color, ParsesHexAndNames) {
    // Short digits are doubled: F80 means FF, 88, 00.
    EXPECT_EQ(Color::TryParse("#F80"), Color::FromBytes(255, 136, 0));
    EXPECT_EQ(Color::TryParse("#11223344"), Color::FromBytes(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(Color::TryParse("WHITE"), Color::White);
    EXPECT_EQ(Color::TryParse("#50330b")->ToHex(), "50330B");
    for (const char* text : {"", "#", "#12345", "#ggg", "mauve"}) EXPECT_FALSE(Color::TryParse(text)) << text;
}

} // namespace
} // namespace zt
