#include <gtest/gtest.h>

#include <string>

#include "economy/Gift.h"
#include "items/ItemHub.h"

namespace {

Gift gift(ShopItemType type, const std::string& code, int number) {
    Gift g;
    g.type = static_cast<int>(type);
    g.code = code;
    g.number = number;
    return g;
}

using GiftTest = itemtest::HubTest;

TEST_F(GiftTest, PaysWalletAmountsAndPutsStacksInTheInventory) {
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
    odd.type = 7;
    odd.reward();
    EXPECT_EQ(inv().toJson(), before);
    EXPECT_EQ(player().gold, gold + 500);
}

}  // namespace
