/*
 * Checks how an item option works out its bonus at a given level and how it words it. The amount
 * is the base value plus the per-level value times the level; getValue cuts it to a whole number,
 * while the texts keep the fraction.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/OptionItem.h"

namespace {

TEST(ItemOptionTest, TheAppliedAmountIsTheSinglePrecisionSumTruncated) {
    struct Case {
        float value, perLevel;
        int level, expected;
    };
    // Each expected value is value + perLevel x level with the fraction cut off: 120 + 12 x 10 =
    // 240 has none to lose, while 5 + 1.5 x 3 = 9.5 becomes 9.
    const Case cases[] = {
        {5.0f, 1.5f, 0, 5},       {5.0f, 1.5f, 1, 6}, {5.0f, 1.5f, 3, 9},  // 6.5 and 9.5 drop the half
        {-2.5f, 0.0f, 0, -2},                                              // toward zero, not down
        {120.0f, 12.0f, 10, 240},
    };
    for (const auto& c : cases) {
        OptionItem o(c.value, TypeBonus::ADD, IncreaTarget::HP, c.perLevel);
        EXPECT_EQ(o.getValue(c.level), c.expected) << c.value << " + " << c.perLevel << " x " << c.level;
    }
}

TEST(ItemOptionTest, TextsShowTheUntruncatedAmountWithoutTrailingZeros) {
    OptionItem crit(5.0f, TypeBonus::PERCENT, IncreaTarget::CRITDAMAGE, 1.5f);
    // The old text describes the given level and the new text the one after it: 5 + 1.5 x 2 = 8 at
    // level 2, then 9.5 at level 3.
    EXPECT_EQ(crit.getOldString(2), "+8%");
    EXPECT_EQ(crit.getNewString(2), "+9.5%");
    EXPECT_EQ(crit.getOpDes(2), "+8% Crit Damage");
    // Crit damage shows its total in one piece, unlike the targets below, which split it into base
    // and upgrade part.
    EXPECT_EQ(crit.getOpDesRichText(2), "Increase <color=#28FF00FF>+8%</color> crit damage");

    OptionItem hp(5.0f, TypeBonus::PERCENT, IncreaTarget::HP, 1.5f);
    // The base amount in white, the part upgrades added (8 - 5) in green.
    EXPECT_EQ(hp.getOpDesRichText(2),
              "Additional max HP <color=white>+5%</color> <color=#28FF00FF>(+3%)</color>");

    OptionItem def(4.0f, TypeBonus::ADD, IncreaTarget::DEF, 1.0f);
    // At level 0 the upgrade part is still printed, as (+0). An ADD bonus carries no percent sign.
    EXPECT_EQ(def.getOpDesRichText(0),
              "Additional defense <color=white>+4</color> <color=#28FF00FF>(+0)</color>");
    // The step after level 9 is level 10: 4 + 1 x 10 = 14.
    EXPECT_EQ(def.getNewString(9), "+14");

    // Float noise never reaches the screen.
    OptionItem tenths(0.3f, TypeBonus::ADD, IncreaTarget::ATK, 0.3f);
    // In single precision 0.3 + 0.3 x 2 comes to about 0.90000004, which must be shown as 0.9.
    EXPECT_EQ(tenths.getOldString(2), "+0.9");
}

TEST(ItemOptionTest, EachTargetHasItsLabelAndLine) {
    struct Case {
        IncreaTarget target;
        const char* label;
        const char* lineStart;  // "" when the target has no line
    };
    // Crit rate and damage have neither a label nor a line, and both calls answer with an empty
    // string for them.
    const Case cases[] = {
        {IncreaTarget::DEF, "Def", "Additional defense <color=white>"},
        {IncreaTarget::ATK, "Att", "Additional attack <color=white>"},
        {IncreaTarget::HP, "Hp", "Additional max HP <color=white>"},
        {IncreaTarget::SPEED, "Speed", "Additional speed <color=white>"},
        {IncreaTarget::CRITDAMAGE, "Crit Damage", "Increase <color=#28FF00FF>"},
        {IncreaTarget::CRITRATE, "", ""},
        {IncreaTarget::DAMAGE, "", ""},
    };
    for (const auto& c : cases) {
        OptionItem o(10.0f, TypeBonus::ADD, c.target, 1.0f);
        EXPECT_EQ(o.getTypeString(), c.label);
        const std::string line = o.getOpDesRichText(1);
        // An empty prefix matches every string, so a target without a line needs its own check for
        // equality.
        if (std::string(c.lineStart).empty()) {
            EXPECT_EQ(line, "");
        } else {
            // Searching backwards from position 0 can only match at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(line.rfind(c.lineStart, 0), 0u) << line;
        }
    }
}

}  // namespace
