/*
 * Checks text on its way to the screen: RichText splits tagged text into runs with an optional
 * colour and size, and TextLayout breaks, shrinks and aligns text in a box. Wrapping and shrinking
 * are checked against measured widths, so the expected counts do not hang on how wide the font's
 * letters are. The parsing tests run on the engine fixture, the layout tests without it.
 */
#include "engine/render/text/TextLayout.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using RichTextTest = EngineTest;

TEST_F(RichTextTest, KnownTagsVanishAndTheRestShows) {
    // A closing tag with nothing to close still vanishes. The last text ends two bytes into a
    // three-byte UTF-8 character, which becomes a single U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR/>c", "a\nb\nc"},
        {R"(<COLOR="red">a</Color><color=#FFF>b<color=#008000>c)", "abc"},
        {R"(<size=23><sprite="money" index=0></size>5)", "5"},
        {R"(<align=center><material="ZureDuziv Gold"><b>é€</b></material></align></color>)", "é€"},
        {"1 < 2 <wave> <color=nope> <size=x>", "1 < 2 <wave> <color=nope> <size=x>"},
        {R"(<sprite="no such" index=0>)", R"(<sprite="no such" index=0>)"},
        {"<<b>a\xe2\x82", "<a\xef\xbf\xbd"},
    };
    for (auto [rich, plain] : cases) EXPECT_EQ(RichText::PlainText(rich), plain);
}

TEST_F(RichTextTest, TagsNestAndMayStayOpen) {
    auto text = RichText::Parse("<color=#f00>a<color=#00f>b</color>c</color><size=20>d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, (Color{0, 0, 1}));
    // Closing the inner blue brings back the outer red; closing that too leaves "d" with no colour
    // of its own.
    EXPECT_EQ(text[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(text[3].color);
    EXPECT_EQ(text[3].size, 20 * RichText::SIZE_FACTOR);
}

TEST(TextLayoutTest, WrapsAtSpacesAndSplitsOnlyWordsLongerThanALine) {
    float width = TextLayout::Measure("crank the", {}).x;
    auto lines = [&](const char* text) { return TextLayout(text, {}, {width, TextLayout::UNBOUNDED}).LineCount(); };
    EXPECT_EQ(lines("crank the"), 1);
    EXPECT_EQ(lines("crank the   crank the"), 2);
    EXPECT_EQ(lines("crank crank crank"), 3);
    EXPECT_EQ(lines("crankcrankcrank"), 2);
    EXPECT_EQ(lines("a<br><br>b"), 3);
    // Even a box with no width takes one letter a line, so breaking comes to an end.
    EXPECT_EQ(TextLayout("abc", {}, {0, 0}).LineCount(), 3);
}

TEST(TextLayoutTest, ShrinksToFitButNotBelowItsMinimum) {
    TextStyle style{.size = 60, .minSize = 30};
    Vec2 full = TextLayout::Measure("Laboratory", style);
    TextLayout shrunk("Laboratory", style, {full.x * 0.7f, 500});
    EXPECT_EQ(shrunk.LineCount(), 1);
    // 60 * 0.7 is 42, and the tolerance leaves room for the steps in which the size is sought.
    EXPECT_NEAR(shrunk.FontSize(), 41, 1.5);
    EXPECT_FALSE(shrunk.Overflows());
    TextLayout cramped("Laboratory", style, full * 0.3f);
    // Fitting would need about 60 * 0.3 = 18, below the minimum of 30.
    EXPECT_EQ(cramped.FontSize(), 30);
    EXPECT_TRUE(cramped.Overflows());
}

TEST(TextLayoutTest, AlignsInItsBoxAndFallsBackForMissingGlyphs) {
    TextLayout corner("a☃", {.align = TextAlign::Right, .verticalAlign = VerticalAlign::Bottom}, {400, 200});
    // The box hangs down from y = 0, so its bottom edge is at -200.
    EXPECT_NEAR(corner.Bounds().Max().x, 400, 0.01);
    EXPECT_NEAR(corner.Bounds().y, -200, 0.01);
    EXPECT_NE(corner.Glyphs()[1].font, corner.Glyphs()[0].font);
    // Glyph 0 is a font's sign for a missing character.
    EXPECT_NE(corner.Glyphs()[1].index, 0);
}

} // namespace
} // namespace zt
