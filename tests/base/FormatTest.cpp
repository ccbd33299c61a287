/*
 * Checks FormatNumber and Format against expected strings. Patterns are covered by a table, and
 * text written without a pattern is read back through ParseNumber. Format is given arguments of
 * unlike types, then malformed places, which must throw Error.
 */
#include <bit>

#include <gtest/gtest.h>

#include "base/BigDouble.h"
#include "base/DateTime.h"
#include "base/Error.h"
#include "base/Format.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "base/Version.h"

namespace zt {
namespace {

enum class Unnamed { Seven = 7 };
enum class Named { Cash };
std::string_view ToString(Named) { return "Cash"; }

TEST(FormatNumber, FollowsPatterns) {
    // Halves round away from zero, judged by the shortest decimal text and not by the binary
    // value: 1.005 is stored slightly below itself and still gives 1.01, as 0.285 gives 29%. A
    // negative that rounds to zero loses its sign.
    std::tuple<double, const char*, const char*> rows[] = {
        {2.5, "0", "3"},
        {-2.5, "F0", "-3"},
        {-0.4, "0", "0"},
        {7.2, "0.", "7"},
        {0.05, "0.#", "0.1"},
        {0.004, "0.##", "0"},
        {0.05, "0.##", "0.05"},
        {1.005, "F2", "1.01"},
        {9.96, "F1", "10.0"},
        {100, "0.##", "100"},
        {5, "00", "05"},
        {1.5, "0.00#", "1.50"},
        {0.285, "0%", "29%"},
        {0.1234, "0.##%", "12.34%"},
        {0, "P", "0%"},
        {0.5, "P1", "50.0%"},
        {1234567, "N0", "1,234,567"},
        {1.5, "x0.#", "x1.5"},
        {1e20, "", "1E+20"},
        {-1.5e-7, "", "-1.5E-07"},
        {0.0001, "", "0.0001"},
        {1200, "", "1200"},
        {NAN, "F0", "NaN"},
        {-INFINITY, "0%", "-Infinity"},
    };
    for (auto [value, pattern, text] : rows) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    // Widened to double this would read 0.10000000149011612, so the shortest text has to be sought
    // at float precision.
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(INT64_MIN, "0"), "-9223372036854775808");
    EXPECT_THROW(FormatNumber(1, "Q"), Error);
}

TEST(FormatNumber, ShortestTextReadsBack) {
    Random random(4);
    for (int i = 0; i < 2000; ++i) {
        auto wide = std::bit_cast<double>(random.NextBits());
        auto narrow = std::bit_cast<float>(static_cast<uint32_t>(random.NextBits()));
        // Random bits can form a NaN, which never equals itself and would fail the comparison;
        // infinities, zeros and subnormals are passed over too.
        if (!std::isnormal(wide) || !std::isnormal(narrow)) continue;
        ASSERT_EQ(ParseNumber<double>(FormatNumber(wide)), wide);
        ASSERT_EQ(ParseNumber<float>(FormatNumber(narrow)), narrow);
    }
}

TEST(Format, WritesEveryKindOfArgument) {
    // The triple braces are a literal brace, place 2 and another literal brace; the {0} inside the
    // argument is not expanded again.
    EXPECT_EQ(Format("{1} {0:0.#} {1} {{{2}}}", 1.25f, "a", std::string("{0}")), "a 1.3 a {{0}}");
    EXPECT_EQ(Format("{0} {1} {2} {3:00}", true, Unnamed::Seven, Named::Cash, size_t{3}), "True 7 Cash 03");
    EXPECT_EQ(Format("{0} {1:mm\\:ss} {2}", BigDouble(1500), TimeSpan(0, 3, 7), Version(0, 7)), "1.5K 03:07 0.7");
    EXPECT_EQ(Format("[{0}][{1:F1}]", std::optional<int>(), std::optional(2)), "[][2.0]");
}

TEST(Format, RejectsBrokenPlaces) {
    for (const char* format : {"{1}", "{0", "{}", "{x}", "{-1}", "{"}) EXPECT_THROW(Format(format, 1), Error) << format;
}

} // namespace
} // namespace zt
