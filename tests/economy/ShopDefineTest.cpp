/*
 * Checks the shop's bonus arithmetic, its mapping from prices to store products, and the shipped
 * catalogue. A pack offers a percentage on top of its first purchase and remembers that purchase
 * in the preference store under its code, so codes must differ between packs. The catalogue test
 * loads the shipped record and gathers the products behind each real money price, to show that all
 * of them are on sale.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/ContentRoundTrip.h"
#include "economy/ShopDefine.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

using ShopDefineTest = zbtest::EngineTest;

// Builds a ruby pack whose two bonuses are separate percentages: firstTimeBonus goes into
// itemToBuy(), bonusValue into itemWithBonusValue().
Shop::SingleItem pack(const std::string& code, int number, int firstTimeBonus, int bonusValue = 0) {
    Shop::SingleItem s;
    s.code = code;
    s.item.code = "RUBY";
    s.item.type = static_cast<int>(Common::ItemTypeUI::RUBY);
    s.item.number = number;
    s.firstTimeBonus = firstTimeBonus;
    s.bonusValue = bonusValue;
    return s;
}

TEST_F(ShopDefineTest, FirstTimeBonusIsPaidOncePerPack) {
    struct Case {
        int number, bonus, first;
    };
    // 5 % of 100 is where float arithmetic (1.05f * 100 = 104.99...) would shave a ruby off.
    const Case cases[] = {{100, 50, 150}, {100, 0, 100}, {100, 5, 105}, {60, 5, 63}, {60, 100, 120}, {7, 50, 10}};
    // Fractions are dropped: 50 % of 7 is 3.5, so the pack gives 7 + 3 = 10. 5 % of 60 is exactly
    // 3, which gives 63.
    for (const auto& c : cases) {
        // The code is built from the case's numbers to be unique, because a flag left by an
        // earlier case with the same code would cancel the bonus here.
        const auto p = pack("CASE-" + std::to_string(c.number) + "-" + std::to_string(c.bonus), c.number, c.bonus);
        EXPECT_EQ(p.itemToBuy().number, c.first) << c.number << " +" << c.bonus << "%";
        p.markBought();
        EXPECT_EQ(p.itemToBuy().number, c.number) << "bought before";
    }

    // Each pack keeps its own flag, stored under "bought" + code.
    const auto a = pack("RUBY-A", 100, 50);
    const auto b = pack("RUBY-B", 100, 50);
    a.markBought();
    EXPECT_EQ(prefs().getInt("boughtRUBY-A"), 1);
    EXPECT_FALSE(b.boughtBefore());
    EXPECT_EQ(b.itemToBuy().number, 150);
}

TEST_F(ShopDefineTest, RubyPricedBundleAddsItsBonus) {
    struct Case {
        int number, bonus, granted;
    };
    // 10 % of 55 is 5.5 and counts as 5, which makes 60. A negative bonus is ignored and does not
    // reduce the amount.
    const Case cases[] = {{150, 20, 180}, {50, 0, 50}, {55, 10, 60}, {40, -10, 40}};
    for (const auto& c : cases) {
        EXPECT_EQ(pack("S", c.number, 0, c.bonus).itemWithBonusValue().number, c.granted) << c.number;
    }
}

TEST_F(ShopDefineTest, ProductsFollowTheWholePrice) {
    EXPECT_EQ(Shop::ShopDefine::productIdForPrice(5), "zorvikbrawl2_4.99");
    EXPECT_EQ(Shop::ShopDefine::productIdForPrice(6), "zorvikbrawl2_5.99");
    EXPECT_EQ(Shop::ShopDefine::productIdForPrice(52), "zorvikbrawl2_51.99");
    // A whole price with no product yields an empty id instead of the nearest product.
    EXPECT_EQ(Shop::ShopDefine::productIdForPrice(7), "");
    EXPECT_EQ(Shop::ShopDefine::productTable().size(), 12u);
    // The table is indexed from zero, so slot 10 is index 9.
    EXPECT_EQ(Shop::ShopDefine::productTable()[9].second, "zorvikbrawl2_4.99") << "slot 10";
}

TEST_F(ShopDefineTest, ShippedCatalogueSellsEveryProductAndGrantsWhatItShows) {
    Shop::ShopDefine shop;
    econtest::expectRoundTrip(shop, "Records/" + shop.storageKey());
    EXPECT_EQ(shop.getPackage("no-such-package"), nullptr);

    std::set<std::string> products;
    // Shared by packages, rubys and items. It records each product id it meets, which the count
    // near the end of the test depends on.
    auto realMoney = [&](const Shop::IapBuyData& e) {
        const std::string id = Shop::ShopDefine::productIdForPrice(e.realPrice);
        EXPECT_FALSE(id.empty()) << e.name << ": no product at " << e.realPrice;
        products.insert(id);
        EXPECT_GE(e.price, e.realPrice) << e.name;
    };

    // The sizes must match before the loop, which uses the same index for both lists.
    ASSERT_EQ(shop.packages.size(), std::size(Shop::ShopDefine::kPackageNames));
    for (std::size_t i = 0; i < shop.packages.size(); ++i) {
        const auto& p = shop.packages[i];
        EXPECT_EQ(p.name, Shop::ShopDefine::kPackageNames[i]) << "the title picture follows the order";
        // Compares addresses: the lookup must return the entry inside the catalogue itself, and a
        // second package of the same name would be caught too.
        EXPECT_EQ(shop.getPackage(p.name), &p);
        EXPECT_GT(p.price, p.realPrice) << p.name << " is sold at a discount";
        realMoney(p);
        ASSERT_FALSE(p.items.empty()) << p.name;
        for (const auto& item : p.items) econtest::expectGrantable(item, p.name);
    }

    // One set serves both lists, because the purchase flag is stored by code alone and a ruby pack
    // and an item pack with equal codes would share it.
    std::set<std::string> flags;
    for (const auto* list : {&shop.rubys, &shop.items}) {
        for (const auto& s : *list) {
            realMoney(s);
            econtest::expectGrantable(s.item, s.name);
            EXPECT_TRUE(flags.insert(s.code).second) << "first-time flag shared: " << s.code;
            EXPECT_GE(s.firstTimeBonus, 0) << s.name;
        }
    }
    for (const auto& r : shop.rubys) {
        EXPECT_EQ(r.item.getType(), Common::ItemTypeUI::RUBY) << r.name;
        EXPECT_GT(r.firstTimeBonus, 0) << r.name;
    }
    // Equal prices collapse into one id in the set, so matching sizes mean that each product was
    // reached at least once.
    EXPECT_EQ(products.size(), Shop::ShopDefine::productTable().size()) << "every store product is on sale";

    ASSERT_FALSE(shop.staminas.empty());
    // Staminas do not go through the real money check, so their prices need no store product and
    // add nothing to the count above.
    for (const auto& s : shop.staminas) {
        EXPECT_GT(s.realPrice, 0) << s.name;
        EXPECT_GE(s.bonusValue, 0) << s.name;
        econtest::expectGrantable(s.item, s.name);
    }
}

}  // namespace
