/*
 * Checks functions that turn values into text or compare texts, without starting the game. Most
 * cases are tables of input and expected output.
 */
#include <gtest/gtest.h>

#include "game/core/RewardType.h"
#include "game/economy/RequirementType.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/TMPTags.h"
#include "game/hud/animation/NaturalComparer.h"
#include "game/hud/ui/RevenuePerSecondField.h"
#include "game/hud/ui/ZTTooltip.h"

namespace zt {

namespace {

TEST(TooltipText, BreaksAtTheLastSpaceOrElseAtTheLimit) {
    // The limit is ten characters, not bytes: eleven accented letters break after the tenth
    // although each takes two bytes. Markup counts as well, so the bold line of five visible
    // letters is broken. No break falls inside a tag, and a line break already in the text starts
    // the count anew.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"aaaaaaaaaaaaa", "aaaaaaaaaa\naaa"},
        {"aaaaaa bbbbbb cc dd", "aaaaaa\nbbbbbb cc\ndd"},
        {"<b>aa bb</b>", "<b>aa\nbb</b>"},
        {"aaaaaaaa< BR/>bbbbbbbb", "aaaaaaaa< BR/>bbbbbbbb"},
        {"aaaa aaa\nbbbbbbbb", "aaaa aaa\nbbbbbbbb"},
        {"aaaaaaaaa<b", "aaaaaaaaa<b\n"},
        {"ééééééééééé", "éééééééééé\né"},
    };
    for (auto [text, wrapped] : cases) EXPECT_EQ(ZTTooltip::BreakText(text, 10, 3), wrapped);
}

TEST(TMPTags, PricesAndRewardsCarryTheirCurrency) {
    using namespace TMPTags;
    EXPECT_EQ(GetCostString(1500, RequirementType::Vials), RESEARCH + "1.5K");
    // For a real-money purchase only zero has a text. Another amount throws.
    EXPECT_EQ(GetCostString(0, RequirementType::IAP), "Claim");
    EXPECT_THROW(GetCostString(1, RequirementType::IAP), Error);
    EXPECT_EQ(GetRewardString(3, RewardType::Nobels), "<size=23>" + NOBELS + "</size>3");
    EXPECT_EQ(GetRewardString(0.25, RewardType::PrestigeMultiplier),
              "<size=23>" + PRESTIGE_POINTS + "</size>+0.25 /<size=23>" + MONEY + "</size>100");
    EXPECT_EQ(GetColoredTextTag("#FFF", "x"), "<color=#FFF>x</color>");
}

TEST(RevenueText, ASecondIsTwoTicks) {
    // The argument is the revenue of one tick: 5 becomes 10 a second, and -750 becomes -1500,
    // written as -1.5K. Zero carries no sign.
    EXPECT_EQ(RevenuePerSecondField::GetText(5), "+10/s");
    EXPECT_EQ(RevenuePerSecondField::GetText(-750), "-1.5K/s");
    EXPECT_EQ(RevenuePerSecondField::GetText(0), "0/s");
}

TEST(NaturalComparer, ReadsRunsOfDigitsAsNumbers) {
    // Case is ignored, or "Berry" would come before "apple". The number in the last pair does not
    // fit into 32 bits, and it sorts before 9 as plain text would.
    const std::pair<const char*, const char*> ascending[] = {
        {"frame2", "frame10"}, {"frame", "frame1"}, {"apple", "Berry"}, {"a10000000000", "a9"}};
    for (auto [first, second] : ascending) {
        EXPECT_LT(NaturalComparer::Compare(first, second), 0) << first;
        EXPECT_GT(NaturalComparer::Compare(second, first), 0) << first;
    }
    // Leading zeros make no difference.
    EXPECT_EQ(NaturalComparer::Compare("a07", "a7"), 0);
}

} // namespace

} // namespace zt
