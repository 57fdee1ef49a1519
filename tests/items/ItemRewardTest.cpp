/*
 * Checks what a reward grants when it is paid through the hub: stacks, keys and scrolls land in
 * the inventory, gold and ruby in the hero's profile. The fixture gives each test a fresh
 * inventory, so list sizes can be checked as absolute numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/Item.h"
#include "items/ItemHub.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// This free function only builds the item; the member of the same name pays it out. So
// reward(...).reward(2) means build it, then grant it with a factor of 2.
Common::Item reward(Common::ItemTypeUI type, const std::string& code, int number) {
    Common::Item item;
    item.type = static_cast<int>(type);
    item.code = code;
    item.number = number;
    return item;
}

using Common::ItemTypeUI;
using ItemRewardTest = itemtest::HubTest;

TEST_F(ItemRewardTest, StacksAreMultipliedAndScrollsComeOneAtATime) {
    reward(ItemTypeUI::RES, "DA-THU", 5).reward(2);
    ASSERT_EQ(inv().resourceItems.size(), 1u);
    EXPECT_EQ(inv().resourceItems[0].number, 10);

    reward(ItemTypeUI::KEY, "DIAMOND-KEY", 3).reward(4);
    EXPECT_EQ(inv().getAllAttrByCode("DIAMOND-KEY"), 12);

    // Neither the number 3 nor the factor 2 counts for scrolls: one is added, not six.
    reward(ItemTypeUI::SCROLL, "SHOE-TARV-PINK-SCROLL", 3).reward(2);
    ASSERT_EQ(inv().scrollItems.size(), 1u);
    EXPECT_EQ(inv().scrollItems[0].code, "SHOE-TARV-PINK-SCROLL");

    reward(ItemTypeUI::SCROLL_RANDOM, "5", 1).reward(3);
    ASSERT_EQ(inv().scrollItems.size(), 2u);
    // The recipe is drawn at random, so the test looks up the colour of whatever arrived instead
    // of expecting a fixed code.
    EXPECT_EQ(hub->mainItemsDefine->getScrollByCode(inv().scrollItems[1].code)->color, 5);

    // A main item is not granted on this path. Comparing the whole serialised inventory shows a
    // change wherever it might land.
    const std::string before = inv().toJson();
    reward(ItemTypeUI::MAINITEM, "ARMOR-TARV-RED", 1).reward(1);
    EXPECT_EQ(inv().toJson(), before);
}

TEST_F(ItemRewardTest, CurrenciesGoThroughTheWallet) {
    // The starting balances are read first, so the test does not depend on what a new profile
    // begins with.
    const int gold = player().gold;
    const int ruby = player().ruby;
    reward(ItemTypeUI::GOLD, "GOLD", 100).reward(2);
    reward(ItemTypeUI::RUBY, "RUBY", 7).reward(1);
    EXPECT_EQ(player().gold, gold + 200);
    EXPECT_EQ(player().ruby, ruby + 7);
}

TEST_F(ItemRewardTest, ARandomScrollOfARarityWithNoRecipeGrantsNothingAndIsLogged) {
    // Rarity 0 has no scroll recipes, 9 is beyond the highest colour, and the others are not
    // digits at all; each has to leave the inventory empty without throwing.
    for (const char* code : {"0", "9", "RED", ""}) {
        reward(ItemTypeUI::SCROLL_RANDOM, code, 1).reward(1);
        EXPECT_TRUE(inv().scrollItems.empty()) << code;
    }
    EXPECT_TRUE(engine->log().contains("names no scroll rarity"));
}

}  // namespace
