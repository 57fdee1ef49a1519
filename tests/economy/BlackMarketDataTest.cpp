/*
 * Tests the black market, which draws a shuffled set of offers, sells each one once for rubies and
 * can be refreshed for a fee. Small hand-made item definitions, given to the item factory, let the
 * tests control what can be drawn and empty a range. Further tests check that the shipped items
 * fill the ranges, and use a hub wallet to follow a purchase and a refresh. Refusals are tested as
 * closely as sales: they must leave the wallet, the marks and the stored state alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/BlackMarketData.h"
#include "economy/ContentRoundTrip.h"
#include "data/GameError.h"
#include "items/ItemHub.h"
#include "platform/store/PrefStore.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "support/TestEngine.h"

namespace {

// Makes a minimal definition of any item type that has a code, a colour and an icon. The icon is
// filled in because the offers are later checked for one.
template <class T>
T def(const std::string& code, ItemColor color) {
    T d;
    d.code = code;
    d.color = static_cast<int>(color);
    d.icon = "icon-" + code;
    return d;
}

class BlackMarketDataTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto d = std::make_shared<MainItemsDefine>();
        // The white material is below the market's range and must never be offered.
        d->resourceItem = {def<ResourceItem>("VAI-THO", ItemColor::WHITE), def<ResourceItem>("CAT", ItemColor::BLUE),
                           def<ResourceItem>("MAI-RUA", ItemColor::RED)};
        d->attritionItems = {def<AttritionItem>("SILVER-KEY", ItemColor::WHITE)};
        d->scrollItems = {def<ScrollItem>("ARMOR-TARV-GREEN-SCROLL", ItemColor::GREEN)};
        defs = d;
        ItemFactory::init(defs);
    }
    // Kept non-const and shared with the item factory, so a test can empty a list after SetUp and
    // the next draw sees the change.
    std::shared_ptr<MainItemsDefine> defs;
};

TEST_F(BlackMarketDataTest, ANewSetHoldsTenOffersOfTheFixedKindsInRandomOrder) {
    struct Expect {
        int count, number, price;
    };
    // Offers, amount in each and ruby price by kind. The counts add up to the ten offers: 3 + 2 +
    // 1 + 1 + 1 + 2.
    const std::map<Common::ItemTypeUI, Expect> kinds = {
        {Common::ItemTypeUI::RES, {3, 100, 50}},   {Common::ItemTypeUI::KEY, {2, 10, 100}},
        {Common::ItemTypeUI::GOLD, {1, 10000, 50}}, {Common::ItemTypeUI::SKIP, {1, 20, 50}},
        {Common::ItemTypeUI::ENERGY, {1, 50, 40}},  {Common::ItemTypeUI::SCROLL, {2, 1, 50}},
    };
    // Gathers the sequence of kinds of each set. With these counts there are 10! / (3! * 2! * 2!)
    // = 151200 possible sequences, so eight equal ones from a working shuffle are practically
    // impossible.
    std::set<std::vector<int>> orders;
    for (int set = 0; set < 8; ++set) {
        BlackMarketData market;
        market.initItem();
        ASSERT_EQ(market.itemToBuys.size(), 10u);
        EXPECT_EQ(market.status, std::vector<int>(10, BlackMarketData::kForSale));
        std::map<Common::ItemTypeUI, int> counted;
        std::vector<int> order;
        for (const auto& offer : market.itemToBuys) {
            const auto kind = offer.getType();
            ++counted[kind];
            order.push_back(offer.type);
            // Stops the test before kinds.at below would throw on a kind that is not expected.
            ASSERT_TRUE(kinds.count(kind)) << offer.code;
            EXPECT_EQ(offer.number, kinds.at(kind).number) << offer.code;
            EXPECT_EQ(offer.price, kinds.at(kind).price) << offer.code;
            EXPECT_FALSE(offer.icon.empty()) << offer.code;
            if (kind == Common::ItemTypeUI::RES) {
                EXPECT_NE(offer.code, "VAI-THO") << "white is below the range";
            }
            if (kind == Common::ItemTypeUI::GOLD) {
                EXPECT_EQ(offer.icon, market.goldIcon);
            }
        }
        // Goes through the expected kinds, so one that never turned up is read as 0 and fails too.
        for (const auto& [kind, e] : kinds) EXPECT_EQ(counted[kind], e.count) << static_cast<int>(kind);
        orders.insert(order);

        // The set is saved as it is made.
        BlackMarketData stored;
        stored.loadFromPref();
        EXPECT_TRUE(stored.sameValues(market));
    }
    EXPECT_GT(orders.size(), 1u) << "offers are shuffled";
}

TEST_F(BlackMarketDataTest, AKindWithNothingInItsRangeIsLeftOut) {
    defs->scrollItems.clear();
    BlackMarketData market;
    market.initFirstTime();
    // The two scroll offers drop out of the ten, and no other kind takes their place.
    EXPECT_EQ(market.itemToBuys.size(), 8u);
    // Status and offers are matched by index, so a skipped offer must not leave a mark behind.
    EXPECT_EQ(market.status.size(), market.itemToBuys.size()) << "one mark per offer";
    for (const auto& offer : market.itemToBuys) EXPECT_NE(offer.getType(), Common::ItemTypeUI::SCROLL);
}

TEST_F(BlackMarketDataTest, SoldOutOrMissingOffersAreRefusedWithoutCharge) {
    BlackMarketData market;
    market.initItem();
    market.status[3] = BlackMarketData::kSoldOut;
    // No hub and no wallet here: a refusal must come before any payment is attempted.
    EXPECT_FALSE(market.buy(3));
    EXPECT_FALSE(market.buy(-1));
    // Ten offers have the indexes 0 to 9, so 10 is the first one past the end.
    EXPECT_FALSE(market.buy(10));
    EXPECT_TRUE(market.isSoldOut(3));
    EXPECT_FALSE(market.isSoldOut(4));
}

}  // namespace

namespace {

using BlackMarketContentTest = zbtest::EngineTest;

TEST_F(BlackMarketContentTest, ShippedRecordAndItemsFillEveryOffer) {
    BlackMarketData shipped;
    econtest::expectRoundTrip(shipped, "Records/" + shipped.storageKey());
    for (const auto* icon : {&shipped.goldIcon, &shipped.skipIcon, &shipped.energyIcon}) EXPECT_FALSE(icon->empty());

    // The shipped item definitions have something in every range the market draws from.
    const MainItemsDefine& items = econtest::shippedItems();
    EXPECT_FALSE(items.itemsWithRange(ItemType::RES, static_cast<int>(ItemColor::BLUE), static_cast<int>(ItemColor::RED)).empty());
    EXPECT_FALSE(items.itemsWithRange(ItemType::ATTRITION, 0, static_cast<int>(ItemColor::RED)).empty());
    EXPECT_FALSE(items.itemsWithRange(ItemType::SCROLL, 0, static_cast<int>(ItemColor::RED)).empty());
}

}  // namespace

namespace {

using BlackMarketBuyTest = itemtest::HubTest;

TEST_F(BlackMarketBuyTest, BuyingChargesRubyOnceAndGrantsTheOffer) {
    BlackMarketData market;
    market.initItem();
    // The gold offer lands in a random slot and has to be searched for; -1 means it was not found.
    int gold = -1;
    for (std::size_t i = 0; i < market.itemToBuys.size(); ++i) {
        if (market.itemToBuys[i].getType() == Common::ItemTypeUI::GOLD) gold = static_cast<int>(i);
    }
    ASSERT_GE(gold, 0);

    // Gold costs 50, so 60 leaves 10: enough to see the charge, too little for a second one.
    player().ruby = 60;
    const int goldBefore = player().gold;
    ASSERT_TRUE(market.buy(gold));
    EXPECT_EQ(player().ruby, 10);
    EXPECT_EQ(player().gold, goldBefore + 10000);
    EXPECT_TRUE(market.isSoldOut(gold));
    EXPECT_FALSE(market.buy(gold)) << "each offer sells once";
    EXPECT_EQ(player().ruby, 10);

    // The sold-out mark outlives closing and reopening the screen.
    BlackMarketData reopened;
    reopened.loadFromPref();
    EXPECT_TRUE(reopened.isSoldOut(gold));

    // Too little ruby: refused with the wallet's code, and nothing is marked or granted.
    const int other = gold == 0 ? 1 : 0;
    const std::string inventoryBefore = inv().toJson();
    // Caught by hand rather than with EXPECT_THROW, because the error's code is checked as well as
    // its type.
    try {
        market.buy(other);
        ADD_FAILURE() << "a purchase beyond the balance went through";
    } catch (const GameError& e) {
        EXPECT_EQ(e.code(), "NOT_ENOUGHT_RUBY");
    }
    EXPECT_FALSE(market.isSoldOut(other));
    EXPECT_EQ(player().ruby, 10);
    EXPECT_EQ(inv().toJson(), inventoryBefore);
}

TEST_F(BlackMarketBuyTest, PaidRefreshMakesANewSetAndStartsANewHour) {
    BlackMarketData market;
    market.initItem();
    // Marked as sold so that the later check for ten unsold offers can only pass if the refresh
    // replaced the marks.
    market.status[0] = BlackMarketData::kSoldOut;
    const auto oldSet = market.toJson();

    // A refresh costs 50. With 40 it has to throw before touching the set or starting the
    // countdown.
    player().ruby = 40;
    EXPECT_THROW(market.refresh(), GameError);
    EXPECT_EQ(market.toJson(), oldSet);
    // Also shows that making a set with initItem does not start the countdown; only the paid
    // refresh below writes the key.
    EXPECT_FALSE(prefs().hasKey(BlackMarketData::kCountdownKey));

    player().ruby = 50;
    market.refresh();
    EXPECT_EQ(player().ruby, 0);
    EXPECT_EQ(market.status, std::vector<int>(10, BlackMarketData::kForSale));
    EXPECT_TRUE(prefs().hasKey(BlackMarketData::kCountdownKey));
}

}  // namespace
