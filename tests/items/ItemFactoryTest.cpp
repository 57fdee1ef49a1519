/*
 * Checks how item keys are numbered and how level-data ids and rarity ranges turn into item codes.
 * A key is the item code, a bar and a number from a counter kept in preferences, one counter per
 * item family, so the tests read those counters to see whether a number was used up. Tests that
 * draw at random or pick by index first load the shipped definitions through the fixture helper;
 * the numbering and id lookup tests run without it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

class ItemFactoryTest : public zbtest::EngineTest {
protected:
    // Returns void because ASSERT_TRUE can only be used in a function without a return value.
    void useShippedDefinitions() {
        auto defs = std::make_shared<MainItemsDefine>();
        ASSERT_TRUE(defs->loadShipped());
        ItemFactory::init(defs);
    }
};

TEST_F(ItemFactoryTest, EachFamilyCountsItsOwnKeysFromOneAcrossStarts) {
    EXPECT_EQ(ItemFactory::makeAMainItem("ARMOR-TARV-WHITE").key, "ARMOR-TARV-WHITE|1");
    // The number counts within the family and not per code: the ring is the second main item, so
    // it gets 2 although no ring was made before.
    EXPECT_EQ(ItemFactory::makeAMainItem("RING-TARV-WHITE").key, "RING-TARV-WHITE|2");
    EXPECT_EQ(ItemFactory::makeAResItem("CAT", 5).key, "CAT|1");
    EXPECT_EQ(ItemFactory::makeAAttrItem("SILVER-KEY", 1).key, "SILVER-KEY|1");
    EXPECT_EQ(ItemFactory::makeAScrollItem("ARMOR-TARV-GREEN-SCROLL").key, "ARMOR-TARV-GREEN-SCROLL|1");
    // Sale entries describe an existing stack and take no number.
    const auto sale = ItemFactory::makeASellRes("CAT|1", "CAT", 3);
    EXPECT_EQ(sale.key, "CAT|1");
    EXPECT_EQ(sale.number, 3);
    // The result is dropped on purpose: the call is here so that ATTRITEM_ID, still 1 below, shows
    // that a sale entry used no number.
    ItemFactory::makeASellAtt("SILVER-KEY|1", "SILVER-KEY", 1);

    EXPECT_EQ(prefs().getInt("MAINITEM_ID"), 2);
    EXPECT_EQ(prefs().getInt("RESITEM_ID"), 1);
    EXPECT_EQ(prefs().getInt("ATTRITEM_ID"), 1);
    EXPECT_EQ(prefs().getInt("SCROLLITEM_ID"), 1);

    // The counter has to come back from the stored preferences: main items 1 and 2 were made
    // before the restart, so the next one is 3.
    restart();
    const auto item = ItemFactory::makeAMainItem("GLOVER-TARV-RED");
    EXPECT_EQ(item.key, "GLOVER-TARV-RED|3");
    EXPECT_EQ(item.code, "GLOVER-TARV-RED");
    EXPECT_EQ(item.level, 0);
}

TEST_F(ItemFactoryTest, LevelDataIdsNameMaterialsAndScrolls) {
    // Material ids start at 1. The ids 0 and 13 lie just outside 1..12 and give an empty code
    // instead of an error.
    const std::pair<int, const char*> materials[] = {
        {1, "VAI-THO"},          {6, "DA-VU-TRU"}, {7, "CAT"}, {10, "DRAGON-ENERGY"},
        {12, "RANGNANH-KHIDOT"}, {0, ""},          {13, ""}};
    for (const auto& [id, code] : materials) EXPECT_EQ(ItemFactory::GetItemById(id), code) << id;

    // Scroll ids run in blocks of five per kind of equipment, starting at 1, 6, 11, 16, 21 and 26.
    // Within a block the colour rises from green to red, so 28 = 26 + 2 is the pink glover scroll
    // and 30 = 26 + 4 the red one.
    const std::pair<int, const char*> scrolls[] = {{1, "ARMOR-TARV-GREEN-SCROLL"},
                                                   {5, "ARMOR-TARV-RED-SCROLL"},
                                                   {6, "SHOE-TARV-GREEN-SCROLL"},
                                                   {11, "RING-TARV-GREEN-SCROLL"},
                                                   {16, "AMULET-TARV-GREEN-SCROLL"},
                                                   {21, "PANTS-TARV-GREEN-SCROLL"},
                                                   {26, "GLOVER-TARV-GREEN-SCROLL"},
                                                   {28, "GLOVER-TARV-PINK-SCROLL"},
                                                   {30, "GLOVER-TARV-RED-SCROLL"},
                                                   {0, ""},
                                                   {31, ""}};
    for (const auto& [id, code] : scrolls) EXPECT_EQ(ItemFactory::GetScrollItemById(id), code) << id;

    // The reverse lookup gives a position counted from 0, one less than the id: RANGNANH-KHIDOT
    // has id 12 and position 11. A code that is no material gives -1.
    EXPECT_EQ(ItemFactory::ItemDictonary("VAI-THO"), 0);
    EXPECT_EQ(ItemFactory::ItemDictonary("RANGNANH-KHIDOT"), 11);
    EXPECT_EQ(ItemFactory::ItemDictonary("ARMOR-TARV-WHITE"), -1);
}

TEST_F(ItemFactoryTest, RandomDrawsStayInsideTheRarityRangeAndReachEveryCandidate) {
    useShippedDefinitions();
    std::set<std::string> whites;
    // Two codes are possible here, so with even draws the chance that 40 of them miss one is about
    // 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        const auto stack = ItemFactory::makeRandomResItem(0, 0);
        EXPECT_EQ(stack.number, 50);
        whites.insert(stack.code);
    }
    // Comparing whole sets checks both directions: no draw left the range, and both candidates
    // turned up.
    EXPECT_EQ(whites, (std::set<std::string>{"VAI-THO", "THAO-MOC"}));

    std::set<std::string> reds;
    // Six red scrolls exist, one per kind of equipment. With even draws, 60 tries miss one of them
    // about once in 10,000 runs.
    for (int i = 0; i < 60; ++i) reds.insert(ItemFactory::makeRandomScrollItem(5, 5).code);
    EXPECT_EQ(reds.size(), 6u);
    for (const auto& code : reds) EXPECT_NE(code.find("-RED-SCROLL"), std::string::npos) << code;
}

TEST_F(ItemFactoryTest, AnIndexOrRangeWithNoDefinitionThrowsBeforeANumberIsTaken) {
    useShippedDefinitions();
    EXPECT_EQ(ItemFactory::makeAResItem(9, 4).code, "DRAGON-ENERGY");  // index = material id - 1
    EXPECT_EQ(ItemFactory::makeAScrollItem(29).code, "GLOVER-TARV-RED-SCROLL");
    // Read after the two successful calls, so their numbers are already in the baseline and only
    // the throwing calls below could move it.
    const int resBefore = prefs().getInt("RESITEM_ID");
    const int scrollBefore = prefs().getInt("SCROLLITEM_ID");

    // Valid material indexes are 0..11 and scroll indexes 0..29, so 12 and 30 are the first ones
    // past the end.
    EXPECT_THROW(ItemFactory::makeAResItem(12, 4), std::out_of_range);
    EXPECT_THROW(ItemFactory::makeAResItem(-1, 4), std::out_of_range);
    EXPECT_THROW(ItemFactory::makeAScrollItem(30), std::out_of_range);
    EXPECT_THROW(ItemFactory::makeRandomScrollItem(0, 0), std::out_of_range);  // no white recipes exist
    // The lower bound is above the upper one, so no rarity can match.
    EXPECT_THROW(ItemFactory::makeRandomResItem(4, 2), std::out_of_range);
    EXPECT_EQ(prefs().getInt("RESITEM_ID"), resBefore);
    EXPECT_EQ(prefs().getInt("SCROLLITEM_ID"), scrollBefore);
}

}  // namespace
