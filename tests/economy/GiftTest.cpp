/*
 * Checks how a single gift is paid out and how an authored gift is judged. reward() sends wallet
 * types to the player's balances and item types to the inventory, and it must leave both alone for
 * an unusable type or a negative amount. problem() inspects a gift against the item definitions
 * without paying it, and returns an empty text when the gift is sound.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/Gift.h"
#include "items/ItemFactory.h"
#include "items/ItemHub.h"

namespace {

// Gift keeps its type as a plain integer, hence the cast. The tests use this to store numbers that
// match no gift type.
Gift gift(ShopItemType type, const std::string& code, int number) {
    Gift g;
    g.type = static_cast<int>(type);
    g.code = code;
    g.number = number;
    return g;
}

using GiftTest = itemtest::HubTest;

TEST_F(GiftTest, PaysWalletAmountsAndPutsStacksInTheInventory) {
    // Balances are compared with their starting values, so the test does not depend on what a new
    // player owns.
    const int gold = player().gold;
    const int ruby = player().ruby;
    const int skip = player().skip;
    const int energy = player().energy;
    gift(ShopItemType::GOLD, "GOLD", 500).reward();
    gift(ShopItemType::RUBY, "RUBY", 3).reward();
    gift(ShopItemType::SKIP, "SKIP", 2).reward();
    gift(ShopItemType::ENERGY, "ENERGY", 20).reward();
    EXPECT_EQ(player().gold, gold + 500);
    EXPECT_EQ(player().ruby, ruby + 3);
    EXPECT_EQ(player().skip, skip + 2);
    EXPECT_EQ(player().energy, energy + 20);

    gift(ShopItemType::RES, "DA-THU", 20).reward();
    gift(ShopItemType::KEY, "SILVER-KEY", 2).reward();
    gift(ShopItemType::SCROLL, "ARMOR-TARV-GREEN-SCROLL", 5).reward();  // one scroll, whatever the number
    ASSERT_EQ(inv().resourceItems.size(), 1u);
    EXPECT_EQ(inv().resourceItems[0].code, "DA-THU");
    EXPECT_EQ(inv().resourceItems[0].number, 20);
    EXPECT_EQ(inv().getAllAttrByCode("SILVER-KEY"), 2);
    ASSERT_EQ(inv().scrollItems.size(), 1u);
    EXPECT_EQ(inv().scrollItems[0].code, "ARMOR-TARV-GREEN-SCROLL");

    // A type no gift can hold grants nothing.
    const std::string before = inv().toJson();
    Gift odd = gift(ShopItemType::GOLD, "ARMOR-TARV-RED", 1);
    // Code and number still look like a valid gift, so the type alone has to stop the payment.
    odd.type = 7;
    odd.reward();
    EXPECT_EQ(inv().toJson(), before);
    EXPECT_EQ(player().gold, gold + 500);

    // A negative amount (a stored step count gone wrong) is never a charge.
    gift(ShopItemType::GOLD, "GOLD", -300).reward();
    gift(ShopItemType::RES, "DA-THU", -5).reward();
    EXPECT_EQ(player().gold, gold + 500);
    EXPECT_EQ(inv().toJson(), before);
}

TEST_F(GiftTest, AnAuthoredGiftIsSoundOnlyWhenItPaysWhatItNames) {
    const MainItemsDefine* items = ItemFactory::definitions();
    ASSERT_NE(items, nullptr);
    struct Case {
        Gift gift;
        bool sound;
    };
    Gift odd = gift(ShopItemType::GOLD, "GOLD", 1);
    odd.type = 9;
    // The cases cover an amount of zero or less, an unknown type, and codes missing from the item
    // definitions for materials, keys and scrolls.
    const Case cases[] = {
        {gift(ShopItemType::GOLD, "GOLD", 1500), true},
        {gift(ShopItemType::RES, "DA-THU", 20), true},
        {gift(ShopItemType::GOLD, "GOLD", 0), false},  // what a gift left out of the file reads as
        {gift(ShopItemType::RUBY, "RUBY", -5), false},
        {odd, false},
        {gift(ShopItemType::RES, "NO-SUCH-STONE", 5), false},
        {gift(ShopItemType::KEY, "NO-SUCH-KEY", 1), false},
        {gift(ShopItemType::SCROLL, "NO-SUCH-SCROLL", 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift.code + " " + std::to_string(c.gift.number));
        // The problem text is printed on failure, which names the reason when a gift expected to
        // be sound is rejected.
        EXPECT_EQ(c.gift.problem(items).empty(), c.sound) << c.gift.problem(items);
    }
}

}  // namespace
